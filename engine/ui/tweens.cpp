#include "engine/ui/tweens.h"

namespace ui {

Tween TweenAlpha(Group& group, float to, float seconds) {
    return Tween::Value(
        group, [&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, to, seconds);
}

Tween TweenFill(Image& image, float to, float seconds) {
    return Tween::Value(
        image, [&image] { return image.FillAmount(); }, [&image](float amount) { image.SetFillAmount(amount); }, to,
        seconds);
}

Tween TweenPosition(Frame& frame, Vec2 to, float seconds) {
    return Tween::Value(
        frame, [&frame] { return frame.AnchoredPosition(); },
        [&frame](Vec2 position) { frame.SetAnchoredPosition(position); }, to, seconds);
}

Tween TweenSize(Frame& frame, Vec2 to, float seconds) {
    return Tween::Value(
        frame, [&frame] { return frame.Size(); }, [&frame](Vec2 size) { frame.SetSize(size); }, to, seconds);
}

}  // namespace ui
