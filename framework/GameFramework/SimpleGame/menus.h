#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/VornActivation/activation.h"

// Small components of a simple game's screens, bound in the scene.
namespace GameFramework::SimpleGame {

/// Hands the clicks of the UI button on its node to `OnClick`.
class MenuButton : public Component {
public:
    Ref<ui::Button> button;

protected:
    virtual void OnClick() {}
    virtual void OnAwake() {}
    virtual void OnAwakeEnd() {}

    void Awake() override;
    void OnDestroy() override;

private:
    bool awaken = false;
};

/// Hands the changes of the UI toggle on its node to `OnValueChange`.
class ToggleButton : public Component {
public:
    Ref<ui::Toggle> button;

    ui::Toggle* Button() const { return button.Get(); }

protected:
    virtual void OnValueChange(bool /*value*/) {}
    virtual void OnAwake() {}

    void Awake() override;
    void OnDestroy() override;
};

class ContinueButton : public MenuButton {
protected:
    void OnClick() override;
};

class OptionsMenu;

class OpenOptionsMenu : public MenuButton {
public:
    Ref<OptionsMenu> optionsMenu;

protected:
    void OnClick() override;
};

/// Opens and closes through its activator: index 1 open, 0 closed.
class OptionsMenu : public Component {
public:
    Ref<VornActivation::Activator> activator;

    bool IsOpen() const { return open; }
    void Open() { Open(true); }
    void Open(bool value);
    void Close() { Open(false); }
    void ToggleOpen() { SetOpen(!open); }

private:
    void OnEnable() override { SetOpen(false); }
    void OnDisable() override {
        if (open) SetOpen(false);
    }
    void SetOpen(bool value);

    bool open = false;
};

class ScoreCounter : public Component {
public:
    Ref<ui::Text> textComponent;
    bool hideZeroScore = false;

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};

class BestScoreCounter : public Component {
public:
    Ref<ui::Text> textComponent;

private:
    void Start() override;
    void OnEnable() override;
    void Refresh();

    bool started = false;
};

class MoneyCounter : public Component {
public:
    Ref<ui::Text> textComponent;

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};

/// Shows the countdown's remaining whole seconds.
class CountdownCounter : public Component {
public:
    Ref<ui::Text> textComponent;

private:
    void Update() override;
};

/// Shows its root only once there is a best score.
class ActivateOnlyWhenHaveABestScore : public Component {
public:
    Ref<Node> activationRoot;

private:
    void Start() override;
    void OnEnable() override;
    void Apply();

    bool started = false;
};

/// Index 1 while the continue countdown runs, else 0.
class ActivatorController_Continue : public Component {
public:
    Ref<VornActivation::Activator> activator;

private:
    void Awake() override;
    void Apply(bool countdown);
};

/// The index is the game's state: cover, play or game over.
class ActivatorController_GameState : public Component {
public:
    Ref<VornActivation::Activator> activator;

private:
    void Awake() override;
    void Apply();
};

/// A shop button's idle state: after a while it sets the trigger that makes the button jiggle.
class ShopButton_IdleState : public StateBehaviour {
public:
    float firstIdleDuration = 1;
    float nextIdleDuration = 3;
    std::string idleEndTrigger = "jiggle";

    float IdleDuration() const { return firstIdle ? firstIdleDuration : nextIdleDuration; }
    float RemainingTime() const { return remainingTime; }

    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;

private:
    bool firstIdle = true;
    float remainingTime = 0;
};

}  // namespace GameFramework::SimpleGame
