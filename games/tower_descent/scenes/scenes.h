#pragma once

#include <string_view>

namespace tower_descent {

// Template paths.
inline constexpr std::string_view kFinishTemplate = "tower_descent/finish";
inline constexpr std::string_view kFinishBurstTemplate = "tower_descent/finish_burst";
inline constexpr std::string_view kBallPartsTemplate = "tower_descent/ball_parts";
inline constexpr std::string_view kSplatTemplate = "tower_descent/splat";

// Physics layers: the tower's parts never meet each other.
inline constexpr int kBallLayer = 12;
inline constexpr int kTowerLayer = 13;

void RegisterTemplates();
void BuildGameScene();

}  // namespace tower_descent
