#pragma once

#include "engine/core/node.h"

namespace VornButton {

enum class EButtonType { ClickButton = 0, ToggleButton = 1 };

struct HoldParameters {
    float holdDelay = 0.5f;  // seconds held before `onHold`
    float holdDuration = 0;
    bool held = false;

    bool IsHeld() const { return held; }
};

struct RepeatParameters {
    bool repeatButton = false;
    float firstRepeatButtonDelay = 0.25f;
    float repeatButtonPeriod = 0.05f;
    float pressedTimeRemainingBeforeNextRepeat = 0;
    bool repeating = false;
};

struct CancelParameters {
    bool onHold = false;
    bool onDisable = false;
};

/// A logical button: a pressed state and its events. Input sources press, release and cancel it.
class Button : public Component {
public:
    Event<Button&, bool> onStateChange;  // the bool is true for a cancel
    Event<> onEnable;
    Event<bool> onToggle;
    Event<> onDown;
    Event<> onUp;
    Event<> onClick;
    Event<> onHold;

    EButtonType buttonType = EButtonType::ClickButton;
    HoldParameters hold;
    RepeatParameters repeat;
    CancelParameters cancel;

    bool Pressed() const { return pressed; }
    float PressedTime() const { return pressedTime; }

    void Press();
    void Release();
    void Cancel();
    void Toggle(bool a_bPressed);
    void Toggle() { Toggle(!pressed); }

private:
    void OnEnable() override { onEnable.Raise(); }
    void OnDisable() override {
        if (cancel.onDisable) Cancel();
    }
    void Update() override;

    void Down();
    void Up();
    void DoRelease();

    bool pressed = false;
    float pressedTime = 0;
};

}  // namespace VornButton
