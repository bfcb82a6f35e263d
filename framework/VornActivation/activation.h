#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/node.h"

namespace VornActivation {

class ActivationControllerHub;

/// A switch that shows or hides part of a screen, after an optional delay, through a transition of the subclass.
class ActivationControllerBase : public Component {
public:
    Event<ActivationControllerBase&> onActiveChange;
    Event<ActivationControllerBase&> onDeactivationEnd;
    Event<ActivationControllerBase&> onActivationEnd;

    bool active = false;  // the scene's value is applied at wake
    float activeDelay = 0;
    float deactiveDelay = 0;

    bool Active() const { return active; }
    void SetActive(bool value);
    bool ActivationInProgress() const { return activationInProgress; }
    void SetActivationControllerHub(ActivationControllerHub* hub) { activationControllerHub = hub; }

protected:
    virtual void OnActiveChange() = 0;
    virtual void OnActivationEnd() {}
    virtual void OnDeactivationEnd() {}
    virtual void OnAwake() {}

    void Awake() override;
    void NotifyRuntimeActivationEnd();
    void NotifyRuntimeDeactivationEnd();

private:
    friend class ActivationControllerHub;

    void DoRuntimeActive();
    void DoRuntimeDeactive();

    bool activationInProgress = false;
    bool firstActive = true;
    Ref<ActivationControllerHub> activationControllerHub;
};

/// Drives child controllers; its hide ends once all of them have ended theirs.
class ActivationControllerHub : public ActivationControllerBase {
public:
    bool controlCorvelActivation = true;
    std::vector<Ref<ActivationControllerBase>> controllers;
    int activatedChildrenCount = 0;

    void NotifyRuntimeChildDeactivationEnd();

protected:
    void OnAwake() override;
    void OnActiveChange() override;
    void OnDeactivationEnd() override;
};

/// Shows by switching its node and animator on, hides by an animation trigger whose hidden state reports the end.
class ActivationController_Animator : public ActivationControllerBase {
public:
    bool controlAnimatorActivation = true;
    bool controlCorvelActivation = true;
    std::string deactiveTriggerName = "deactive";
    Ref<Animator> animator;

    /// For the animation's hidden state.
    void DeactivateAnimationEnd() { NotifyRuntimeDeactivationEnd(); }

protected:
    void OnActiveChange() override;
    void OnDeactivationEnd() override;
};

/// A state behaviour of the hidden state: reports the end of the hide to the controller on the animator's node.
class ActivationController_Animator_DeactivateAnimationEnd : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

/// One animation state played forwards to show and backwards to hide.
class ActivationController_Animator_PlayAndReverse : public ActivationControllerBase {
public:
    bool controlCorvelActivation = true;
    Ref<Animator> animator;
    bool reverse = false;
    float speed = 1;
    std::string speedParameterName = "speed";
    std::string stateName;
    float enableTime = 0;
    bool firstPlay = true;

protected:
    void OnEnable() override;
    void OnActiveChange() override;
    void OnDeactivationEnd() override;

private:
    void LateUpdate() override;
    void ApplyControlledActivation();
    void Play(float direction);
    float CurrentTime() const;
};

/// Follows a master's show: it hides only once the master has finished showing.
class ActivationController_Animator_Slave : public ActivationControllerBase {
public:
    Ref<ActivationControllerBase> master;

protected:
    void Awake() override;
    void OnActiveChange() override;

private:
    void OnMasterActivationEnd();
};

/// Disables the animator when its state is entered.
class DeactivateAnimatorOnStateEnter : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { animator.SetEnabled(false); }
};

/// Enables its animator each time it is enabled.
class ActivateAnimatorOnEnable : public Component {
public:
    Ref<Animator> animator;

private:
    void Awake() override {
        if (!animator) animator = node().Get<Animator>();
    }
    void OnEnable() override {
        if (animator) animator->SetEnabled(true);
    }
};

/// What one index of an `Activator` switches.
struct ActivationGroup {
    std::vector<Ref<ActivationControllerBase>> activationControllers;
    std::vector<Ref<Node>> corvels;
    std::vector<Ref<Component>> components;
    std::vector<Ref<Node>> corvelsToDeactivate;
    std::vector<Ref<Component>> componentsToDeactivate;

    void Activate(bool activate, const ActivationGroup* selectedActivationGroup) const;
    bool Contains(const ActivationControllerBase& controller) const;
    bool Contains(const Node& corvel) const;
    bool Contains(const Component& component) const;
};

/// Selects one of its groups by index: that group's things go on, every other group's go off.
class Activator : public Component {
public:
    int selectedIndex = 0;
    bool animateIndex = false;
    float animatedIndex = 0;
    std::vector<ActivationGroup> activationGroups;

    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int value);
    /// Switches one group on alone, without changing the selection.
    void ForceActive(int index);
    void ForceReset();
    void ForceUpdate() { UpdateIndex(); }

private:
    void Awake() override;
    void Start() override { UpdateIndex(); }
    void LateUpdate() override { UpdateIndex(); }

    int Clamped(int value) const;
    void ApplySelection(int index);
    void UpdateIndex();
};

}  // namespace VornActivation
