#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

// The tweens that only widgets have. A graphic's colour and alpha are `Tween::Tint` and `Tween::Fade`.
namespace ui {

Tween TweenAlpha(Group& group, float to, float seconds);
Tween TweenFill(Image& image, float to, float seconds);
/// The anchored position.
Tween TweenPosition(Frame& frame, Vec2 to, float seconds);
Tween TweenSize(Frame& frame, Vec2 to, float seconds);

}  // namespace ui
