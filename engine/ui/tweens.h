#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/graphic.h"

// The tweens that only widgets have. A graphic's colour and alpha are `Tween::Tint` and `Tween::Fade`.
namespace ui {

Tween TweenFill(Image& image, float to, float seconds);

}  // namespace ui
