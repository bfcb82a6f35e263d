#pragma once

#include "engine/render/sprite_renderer.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/play/flow_object.h"

// The things that stand on the paper, in levels and behind the start view.
namespace water_line {

SpriteRenderer& AddPicture(Node& parent, std::string name, std::string_view icon, Vec2 position, SortingOrder order,
                           Vec2 size = {});

/// The angle of a tap's emitter.
enum class Aim { Down = 0, Right = 90, Left = 270 };

/// A tap at the end of a solid pipe that comes in from the side. Answers the point that its water comes from.
Node& AddTap(Node& parent, Vec2 mouth, Aim aim);
/// A glass whose origin is the middle of its base.
ObsCup& AddCup(Node& parent, Vec2 base);
/// A rounded, outlined box with a collider of the same size.
Node& AddBox(Node& parent, std::string name, std::string_view icon, Vec2 center, Vec2 size, float angle = 0);
Node& AddDisc(Node& parent, std::string name, std::string_view icon, Vec2 center, float radius);
void AddSponge(Node& parent, Vec2 center, Vec2 size, float angle);
/// Fills the node with a flower that rests at scale 0, and the tweens that make it grow and sway.
SpriteRenderer& BuildFlower(Node& root, float delay);

}  // namespace water_line
