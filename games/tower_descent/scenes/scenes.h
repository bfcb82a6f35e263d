#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"

struct Material;

namespace tower_descent {

// Template paths.
inline constexpr std::string_view kFinishTemplate = "tower_descent/finish";
inline constexpr std::string_view kFinishBurstTemplate = "tower_descent/finish_burst";
inline constexpr std::string_view kBallPartsTemplate = "tower_descent/ball_parts";
inline constexpr std::string_view kSplatTemplate = "tower_descent/splat";

// Physics layers: the tower's parts never meet each other.
inline constexpr int kBallLayer = 12;
inline constexpr int kTowerLayer = 13;

/// The key light's turn, in degrees.
inline constexpr Vec3 kSunAngles{52, 24, 0};

/// What the tower is drawn with: flat facets under the key light, much cheaper than the general light.
const std::shared_ptr<Material>& TowerMaterial();

void RegisterTemplates();
void BuildGameScene();

}  // namespace tower_descent
