/*
 * Tweens an image's fill amount through callbacks that hold the image by reference.
 */
#include "engine/ui/tweens.h"

namespace ui {

Tween TweenFill(Image& image, float to, float seconds) {
    return Tween::Value(
        image, [&image] { return image.FillAmount(); }, [&image](float amount) { image.SetFillAmount(amount); }, to,
        seconds);
}

}  // namespace ui
