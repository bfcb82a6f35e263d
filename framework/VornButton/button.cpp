/*
 * Drives click and toggle buttons through one pressed state. Press, Release, Cancel and Toggle go
 * through Down and Up, which reset the timers and raise the events, and then onStateChange follows
 * with true only for a cancel. Update runs the hold and repeat timers while pressed.
 */
#include "framework/VornButton/button.h"

namespace VornButton {

void Button::Down() {
    pressedTime = 0;
    pressed = true;
    hold.holdDuration = 0;
    repeat.pressedTimeRemainingBeforeNextRepeat =
        repeat.repeating ? repeat.repeatButtonPeriod : repeat.firstRepeatButtonDelay;
    // Spent here, so that the next press begins with the first delay again.
    repeat.repeating = false;
    onDown.Raise();
    if (buttonType == EButtonType::ToggleButton) onToggle.Raise(true);
}

void Button::Up() {
    pressed = false;
    hold.held = false;
    hold.holdDuration = 0;
    onUp.Raise();
    if (buttonType == EButtonType::ToggleButton) onToggle.Raise(false);
}

void Button::DoRelease() {
    // The click is raised before Up, so its listeners still find the button pressed.
    if (buttonType == EButtonType::ClickButton) onClick.Raise();
    Up();
    onStateChange.Raise(*this, false);
}

void Button::Press() {
    if (buttonType == EButtonType::ToggleButton && pressed) {
        DoRelease();
        return;
    }
    if (pressed) return;
    Down();
    onStateChange.Raise(*this, false);
}

void Button::Release() {
    if (buttonType == EButtonType::ClickButton && pressed) DoRelease();
}

void Button::Cancel() {
    if (!pressed) return;
    Up();
    onStateChange.Raise(*this, true);
}

void Button::Toggle(bool a_bPressed) {
    if (a_bPressed) {
        Down();
        onStateChange.Raise(*this, false);
    } else {
        DoRelease();
    }
}

void Button::Update() {
    if (!pressed) return;
    const float delta = Time::Delta();
    pressedTime += delta;
    hold.holdDuration += delta;
    if (!hold.held && hold.holdDuration >= hold.holdDelay) {
        hold.held = true;
        if (cancel.onHold) {
            Up();
            onStateChange.Raise(*this, true);
        }
        onHold.Raise();
    }
    // The pressed state is tested again because cancelling on hold, or an onHold listener, may
    // have ended the press.
    if (!repeat.repeatButton || !pressed) return;
    repeat.pressedTimeRemainingBeforeNextRepeat -= delta;
    if (repeat.pressedTimeRemainingBeforeNextRepeat > 0) return;
    // Set before Down, which then picks the repeat period over the first delay: 0.5 and 0.1 give
    // repeats near 0.5, 0.6 and 0.7 seconds.
    repeat.repeating = true;
    DoRelease();
    Down();
    onStateChange.Raise(*this, false);
}

}  // namespace VornButton
