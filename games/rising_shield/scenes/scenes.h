#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/node.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace rising_shield {

inline constexpr int kLevelCount = 26;
inline constexpr float kSpawnHeight = 23.7f;
inline constexpr Color kFirstLevelColor = Color::Hex(0x5B4CC8);  // the night sky of the menu's card
inline constexpr Color kInk = Color::Hex(0x1F2544);

// Physics layers of this game.
inline constexpr int kShieldLayer = 20;
inline constexpr int kPlayerLayer = 21;

// Sorting orders of the playfield.
inline constexpr int kStartBackOrder = -30;
inline constexpr int kLevelBackOrder = -20;
inline constexpr int kObstacleOrder = 0;
inline constexpr int kPlayerOrder = 12;
// In front of the lantern, which it passes through: the one thing the player steers never goes out of sight.
inline constexpr int kShieldOrder = 14;
inline constexpr int kFlashOrder = 100;

/// "rising_shield/levels/level07".
std::string LevelPath(int index);
/// A drawing of this game.
Sprite Art(std::string_view name);

/// A smooth drawing (a gradient, a halo) that may cover much of the screen: it is rasterised small and stretched, so
/// that it takes little of the atlas.
SpriteRenderer& AddSoft(Node& node, std::string_view art, Vec2 size, Color color, int order);
/// Depth for a band of the backdrop: the soft shadow that the band above casts over its top edge.
void AddBandShade(Node& back, Vec2 size, int order);
/// Faint shapes and stars, laid out from the seed.
void AddBandDecor(Node& back, Vec2 size, int seed, int order);
/// Small stars strewn over an area about a centre.
void AddStars(Node& back, Vec2 area, Vec2 centre, int count, int seed, int order);

void RegisterTemplates();
void BuildRiseGame();

}  // namespace rising_shield
