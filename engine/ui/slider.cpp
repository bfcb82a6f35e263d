/*
 * Turns pointer positions into values for sliders and scrollbars, and lays out fill and handle by
 * shares of the track. Both `SetValue` methods keep one order: clamp, store, redraw, then raise
 * `onChanged`, so a listener finds the new value already stored and shown. A slider jumps to the
 * pointer, while a scrollbar moves by the pointer's travel.
 */
#include "engine/ui/slider.h"

namespace ui {
namespace {

/// Like `Clamp`, but a share worked out as 0 / 0 counts as the least.
float Within(float value, float low, float high) {
    return std::isnan(value) ? low : Clamp(value, low, high);
}

/// How far across the frame a screen point lies, as a share of its width.
std::optional<float> ShareAcross(const Frame& track, Vec2 screenPoint) {
    const auto local = track.FromScreen(screenPoint);
    // A track without width would divide by zero; callers get no share and leave the value as it
    // is.
    if (!local || track.Size().x <= 0) return std::nullopt;
    return (local->x - track.LocalRect().min.x) / track.Size().x;
}

}  // namespace

Slider& Slider::SetValue(float newValue) {
    newValue = Within(newValue, min, max);
    // `std::exchange` stores the new value and hands back the old one for the comparison.
    const bool changed = std::exchange(value, newValue) != newValue;
    Show();
    if (changed) onChanged.Raise(value);
    return *this;
}

Slider& Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    // Clamps the old value anew: 8 in 0..10 becomes 5 in 0..5 and raises `onChanged`. An unchanged
    // value is still redrawn, since its share may differ.
    return SetValue(value);
}

void Slider::Show() {
    const float share = Fraction();
    if (fill) {
        const float width = FrameOf(*fill->node().Parent()).Size().x;
        // With a `narrowestFill` of 10 on a width of 200 this is 0.05, so a share of 0.5 covers
        // 0.525 of the parent. At share 0 it stays 0, which hides the fill.
        const float narrowest = share > 0 && width > 0 ? Clamp01(narrowestFill / width) : 0;
        fill->Cover(kBottomLeft, {Lerp(narrowest, 1, share), 1});
    }
    if (handle) handle->SetAnchor({share, 0.5f});
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!CanInteract()) return;
    const Frame& track = FrameOf(handle ? *handle->node().Parent() : node());
    if (const auto share = ShareAcross(track, pointer.position)) SetValue(Lerp(min, max, *share));
}

Scrollbar& Scrollbar::SetValue(float newValue) {
    newValue = Within(newValue, 0, 1);
    const bool changed = std::exchange(value, newValue) != newValue;
    Show();
    if (changed) onChanged.Raise(value);
    return *this;
}

Scrollbar& Scrollbar::SetHandleSize(float share) {
    handleSize = Within(share, 0, 1);
    Show();
    return *this;
}

void Scrollbar::Show() {
    // The handle travels only over the room it leaves free: size 0.2 at value 0.5 spans 0.4 to
    // 0.6.
    const float left = value * (1 - handleSize);
    if (handle) handle->Cover({left, 0}, {left + handleSize, 1});
}

void Scrollbar::OnDrag(const Pointer& pointer) {
    const auto now = ShareAcross(FrameOf(*this), pointer.position);
    const auto before = ShareAcross(FrameOf(*this), pointer.position - pointer.delta);
    // Dividing by the free room keeps the handle under the pointer: at size 0.2, a move of 0.4
    // tracks changes the value by 0.5. A handle of size 1 has no room, and the check avoids
    // dividing by zero.
    if (CanInteract() && now && before && handleSize < 1) SetValue(value + (*now - *before) / (1 - handleSize));
}

}  // namespace ui
