#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"

namespace VornAnimator {

/// Sets animator parameters; a trigger may be made to last one frame at most.
class EnhancedAnimatorController : public Component {
public:
    Ref<Animator> animator;

    void SetTrigger(const std::string& name, bool resetOnNextFrame);
    void SetBool(const std::string& name, bool value) {
        if (animator) animator->SetBool(name, value);
    }
    void SetFloat(const std::string& name, float value) {
        if (animator) animator->SetFloat(name, value);
    }

private:
    void LateUpdate() override;

    std::vector<std::string> triggerToResetNames;
};

/// Applies the animated pose at once each time it is enabled.
class ForceAnimatorUpdateOnEnable : public Component {
private:
    void Awake() override { animator = node().Get<Animator>(); }
    void OnEnable() override {
        if (animator && animator->IsInitialized()) animator->Advance(0);
    }

    Ref<Animator> animator;
};

/// Puts its node back where it was at wake whenever it is disabled.
class ResetTransformToInitialValuesOnDisable : public Component {
public:
    Vec3 localPosition;
    Quat localRotation = kNoRotation;
    Vec3 localScale{1, 1, 1};

private:
    void Awake() override;
    void OnDisable() override;
};

/// A state behaviour that switches its animator off when the state is entered, after applying its pose if asked.
class StateMachineBehaviour_DeactivateAnimator : public StateBehaviour {
public:
    bool forceUpdateBeforeDeactivation = false;

    void OnStateEnter(Animator& animator) override;

private:
    bool forceUpdate = false;
};

}  // namespace VornAnimator
