#pragma once

#include "engine/ui/button.h"

namespace ui {

/// A value along a horizontal track. As a mere display, make it not interactable, or disable it to let pointers pass.
class Slider : public Control {
public:
    /// Covers its parent from the left edge up to the value. Hidden by a width of 0 at the least value.
    Ref<Frame> fill;
    /// The fill never gets narrower than this while it shows, so that its round ends stay round.
    float narrowestFill = 0;
    /// Anchored at the value's share of its parent's width.
    Ref<Frame> handle;
    Event<float> onChanged;

    float Value() const { return value; }
    /// Clamped to the range. A change raises `onChanged`.
    Slider& SetValue(float newValue);
    float Min() const { return min; }
    /// 0..1 unless set.
    Slider& SetRange(float newMin, float newMax);
    /// The value as a share of the range.
    float Fraction() const { return InverseLerp(min, max, value); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnDragBegin(const Pointer&) override {}
    void OnDrag(const Pointer& pointer) override;

private:
    void Awake() override { Show(); }
    void Show();

    float value = 0;
    float min = 0;
    float max = 1;
};

/// A horizontal track with a handle of variable length.
class Scrollbar : public Control {
public:
    Ref<Frame> handle;
    Event<float> onChanged;

    /// Where the handle is, from 0 at the left to 1.
    float Value() const { return value; }
    Scrollbar& SetValue(float newValue);
    /// The handle's share of the track, clamped to 0..1.
    float HandleSize() const { return handleSize; }
    Scrollbar& SetHandleSize(float share);

    void OnDragBegin(const Pointer&) override {}
    void OnDrag(const Pointer& pointer) override;

private:
    void Awake() override { Show(); }
    void Show();

    float value = 0;
    float handleSize = 0.2f;
};

}  // namespace ui
