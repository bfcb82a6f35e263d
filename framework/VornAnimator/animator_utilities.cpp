/*
 * Small components that time or undo animator effects: queued triggers are reset in LateUpdate, a
 * transform captured at wake is restored on disable, and a state can turn its animator off on
 * entry.
 */
#include "framework/VornAnimator/animator_utilities.h"

namespace VornAnimator {

void EnhancedAnimatorController::SetTrigger(const std::string& name, bool resetOnNextFrame) {
    if (!animator) return;
    animator->SetTrigger(name);
    if (resetOnNextFrame) triggerToResetNames.push_back(name);
}

void EnhancedAnimatorController::LateUpdate() {
    for (const std::string& name : triggerToResetNames) {
        if (animator) animator->ResetTrigger(name);
    }
    triggerToResetNames.clear();
}

void ResetTransformToInitialValuesOnDisable::Awake() {
    localPosition = node().LocalPosition();
    localRotation = node().LocalRotation();
    localScale = node().LocalScale();
}

void ResetTransformToInitialValuesOnDisable::OnDisable() {
    node().SetLocalPosition(localPosition);
    node().SetLocalRotation(localRotation);
    node().SetLocalScale(localScale);
}

void StateMachineBehaviour_DeactivateAnimator::OnStateEnter(Animator& animator) {
    if (forceUpdate) return;
    if (forceUpdateBeforeDeactivation) {
        // If Advance(0) enters this state again, the flag makes that nested call return at once
        // instead of recursing.
        forceUpdate = true;
        animator.Advance(0);
        forceUpdate = false;
    }
    animator.SetEnabled(false);
}

}  // namespace VornAnimator
