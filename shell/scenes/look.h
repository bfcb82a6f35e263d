#pragma once

#include "kit/kit.h"

// What the hub's own screens share.
namespace shell {

inline constexpr Color kGroundTop = Color::Hex(0x333B75);
/// A quiet shape on the ground.
inline constexpr Color kRaisedGround = Color::Hex(0x363E6E);

/// A new canvas on the hub's dark ground.
Node& HubCanvas();
ui::Image& Emblem(Node& parent, Vec2 position, float size);
/// The app's name in two colours.
ui::Text& Wordmark(Node& parent, Vec2 position);
/// Has the button play the hub's click.
ui::Button& Clicking(ui::Button& button);

}  // namespace shell
