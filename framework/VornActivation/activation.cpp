/*
 * Switches parts of a screen on and off, either through controllers with delays and transitions or
 * through indexed groups. A controller's `SetActive` leads, at once or after a delay, to the
 * subclass's `OnActiveChange`, which starts the transition; the subclass later reports the end
 * through the `NotifyRuntime...End` methods. A hub passes its state down to its children and
 * counts their reports to find the end of its own hide. `Activator` works a level above: it
 * switches the chosen group on and the others off, and groups may hold controllers, nodes and
 * components.
 */
#include "framework/VornActivation/activation.h"

#include <algorithm>
#include <cmath>

namespace VornActivation {

namespace {
// Each name identifies one kind of delayed call, so `CancelCall` and `CallAfter` have to be given
// the same one.
constexpr const char* kShowCall = "DoRuntimeActive";
constexpr const char* kHideCall = "DoRuntimeDeactive";
}  // namespace

// ActivationControllerBase

void ActivationControllerBase::Awake() {
    // Runs before the first `SetActive`, so that a hub is linked to its children by the time it
    // passes the state down to them.
    OnAwake();
    // Lets the call below through the equality check in `SetActive`; without it the scene's own
    // value would count as no change and never be applied.
    firstActive = true;
    SetActive(active);
}

void ActivationControllerBase::SetActive(bool value) {
    if (!firstActive && active == value) return;
    firstActive = false;
    if (value) {
        // `active` changes only when the delay is over, so a repeated show gets past the check
        // above. It replaces the waiting call and the delay starts again: with a delay of 0.5,
        // shows at 0 and 0.3 take effect at 0.8.
        CancelCall(kShowCall);
        if (activeDelay <= 0) {
            DoRuntimeActive();
        } else {
            CallAfter(kShowCall, activeDelay, [this] { DoRuntimeActive(); });
        }
    } else {
        CancelCall(kHideCall);
        if (deactiveDelay <= 0) {
            DoRuntimeDeactive();
        } else {
            CallAfter(kHideCall, deactiveDelay, [this] { DoRuntimeDeactive(); });
        }
    }
}

void ActivationControllerBase::DoRuntimeActive() {
    // Both flags are set before the hook and the event, whose receivers read them.
    // `activationInProgress` then stays set until the subclass calls `NotifyRuntimeActivationEnd`.
    active = true;
    activationInProgress = true;
    OnActiveChange();
    onActiveChange.Raise(*this);
}

void ActivationControllerBase::DoRuntimeDeactive() {
    active = false;
    OnActiveChange();
    onActiveChange.Raise(*this);
}

void ActivationControllerBase::NotifyRuntimeActivationEnd() {
    activationInProgress = false;
    OnActivationEnd();
    onActivationEnd.Raise(*this);
}

void ActivationControllerBase::NotifyRuntimeDeactivationEnd() {
    // The hub hears first, so when this is the last child it waits for, the hub's own end runs
    // before this controller's hook and event.
    if (ActivationControllerHub* hub = activationControllerHub.Get()) hub->NotifyRuntimeChildDeactivationEnd();
    OnDeactivationEnd();
    onDeactivationEnd.Raise(*this);
}

// ActivationControllerHub

void ActivationControllerHub::OnAwake() {
    for (const auto& child : controllers) {
        if (child) child->SetActivationControllerHub(this);
    }
}

void ActivationControllerHub::OnActiveChange() {
    // The node goes on before the children are told to show. On a hide it stays on until
    // `OnDeactivationEnd`, because switching it off here would cut the children's transitions
    // short.
    if (controlCorvelActivation && Active()) node().SetActive(true);
    activatedChildrenCount = 0;
    for (const auto& child : controllers) {
        // An empty entry is left out of the count, since it could never report and the count would
        // not reach zero.
        if (!child) continue;
        ++activatedChildrenCount;
        child->SetActive(Active());
    }
}

void ActivationControllerHub::NotifyRuntimeChildDeactivationEnd() {
    // With three children counted, the reports take the count to 2, 1 and 0, and the third ends
    // the hub's hide. That end is passed on to a parent hub, if this one has one.
    if (--activatedChildrenCount <= 0) NotifyRuntimeDeactivationEnd();
}

void ActivationControllerHub::OnDeactivationEnd() {
    if (controlCorvelActivation) node().SetActive(false);
}

// ActivationController_Animator

void ActivationController_Animator::OnActiveChange() {
    if (Active()) {
        if (controlAnimatorActivation && animator) animator->SetEnabled(true);
        if (controlCorvelActivation) node().SetActive(true);
    } else if (animator && animator->node().ActiveInTree() && animator->Enabled()) {
        // Only starts the hide animation. Node and animator stay on until the hidden state calls
        // `DeactivateAnimationEnd`, which leads to `OnDeactivationEnd`.
        animator->SetTrigger(deactiveTriggerName);
    }
}

void ActivationController_Animator::OnDeactivationEnd() {
    if (controlAnimatorActivation && animator) animator->SetEnabled(false);
    if (controlCorvelActivation) node().SetActive(false);
}

void ActivationController_Animator_DeactivateAnimationEnd::OnStateEnter(Animator& animator) {
    if (auto* controller = animator.node().Get<ActivationController_Animator>()) controller->DeactivateAnimationEnd();
}

// ActivationController_Animator_PlayAndReverse

void ActivationController_Animator_PlayAndReverse::OnEnable() {
    // Sets the animation to `enableTime` with the speed parameter at 0; `Play` gives it a signed
    // speed later.
    if (animator && animator->IsInitialized()) {
        animator->Play(animator->StateName(), enableTime);
        animator->SetFloat(speedParameterName, 0);
        animator->Advance(0);
    }
    firstPlay = true;
    ApplyControlledActivation();
}

void ActivationController_Animator_PlayAndReverse::ApplyControlledActivation() {
    if (animator) animator->SetEnabled(Active());
    if (controlCorvelActivation) node().SetActive(Active());
}

void ActivationController_Animator_PlayAndReverse::OnActiveChange() {
    if (Active()) {
        // Comes before `Play`, which does nothing while the animator is not initialized. A hide
        // leaves both on, as the animation still has to run backwards.
        ApplyControlledActivation();
        Play(1);
    } else {
        Play(-1);
    }
}

float ActivationController_Animator_PlayAndReverse::CurrentTime() const {
    if (!animator || !animator->IsInitialized()) return 0;
    // The time is kept within 0 to 1, so a hide that begins at 1.3 runs back from 1.
    return Clamp01(animator->NormalizedTime());
}

void ActivationController_Animator_PlayAndReverse::Play(float direction) {
    if (!animator || !animator->IsInitialized()) return;
    if (reverse) direction = -direction;
    float from = 0;
    // The first play after an enable starts from the end it moves away from: 0 forwards, 1
    // backwards. Later ones go on from the current time, so a show interrupted at 0.4 turns round
    // there instead of jumping.
    if (firstPlay) {
        from = direction >= 0 ? 0 : 1;
        firstPlay = false;
    } else {
        from = CurrentTime();
    }
    const std::string state = stateName.empty() ? std::string(animator->StateName()) : stateName;
    animator->Play(state, from);
    animator->SetFloat(speedParameterName, direction * speed);
}

void ActivationController_Animator_PlayAndReverse::LateUpdate() {
    float time = CurrentTime();
    // Turns the time into progress of the show. With `reverse` a show plays from 1 down to 0, and
    // 1 - 0 = 1 marks its end.
    if (reverse) time = 1 - time;
    if (!Active() && time <= 0) NotifyRuntimeDeactivationEnd();
    // The report clears the in-progress flag, so the end of a show is told once even though the
    // time stays at 1.
    if (ActivationInProgress() && time >= 1) NotifyRuntimeActivationEnd();
}

void ActivationController_Animator_PlayAndReverse::OnDeactivationEnd() {
    ApplyControlledActivation();
}

// ActivationController_Animator_Slave

void ActivationController_Animator_Slave::Awake() {
    if (master)
        master->onActivationEnd.Subscribe(*this, [this](ActivationControllerBase&) { OnMasterActivationEnd(); });
}

void ActivationController_Animator_Slave::OnActiveChange() {
    if (Active()) {
        node().SetActive(true);
    } else if (!master || !master->ActivationInProgress()) {
        node().SetActive(false);
    }
}

void ActivationController_Animator_Slave::OnMasterActivationEnd() {
    // Carries out a hide that was asked for while the master was still showing; if this is active
    // by now, the node stays on.
    node().SetActive(Active());
}

// ActivationGroup

namespace {

template <class T, class U>
bool Holds(const std::vector<Ref<T>>& list, const U& item) {
    // Compares addresses, so an empty entry matches nothing.
    return std::ranges::any_of(list, [&](const Ref<T>& entry) { return entry.Get() == &item; });
}

}  // namespace

bool ActivationGroup::Contains(const ActivationControllerBase& controller) const {
    return Holds(activationControllers, controller);
}
bool ActivationGroup::Contains(const Node& corvel) const {
    return Holds(corvels, corvel);
}
bool ActivationGroup::Contains(const Component& component) const {
    return Holds(components, component);
}

void ActivationGroup::Activate(bool activate, const ActivationGroup* selected) const {
    // Applies only when switching off: what the selected group also holds stays on. If groups 0
    // and 1 share a node and 1 is chosen, switching 0 off passes over that node.
    const bool keepSelected = !activate && selected;
    for (const auto& controller : activationControllers) {
        if (!controller || (keepSelected && selected->Contains(*controller))) continue;
        controller->SetActive(activate);
    }
    for (const auto& component : components) {
        if (!component || (keepSelected && selected->Contains(*component))) continue;
        component->SetEnabled(activate);
    }
    for (const auto& corvel : corvels) {
        if (!corvel || (keepSelected && selected->Contains(*corvel))) continue;
        corvel->SetActive(activate);
    }
    const bool keepSelectedOff = activate && selected;
    for (const auto& component : componentsToDeactivate) {
        if (!component || (keepSelectedOff && selected->Contains(*component))) continue;
        component->SetEnabled(!activate);
    }
    for (const auto& corvel : corvelsToDeactivate) {
        if (!corvel || (keepSelectedOff && selected->Contains(*corvel))) continue;
        corvel->SetActive(!activate);
    }
}

// Activator

int Activator::Clamped(int value) const {
    // The lower bound first, so that no groups at all gives -1 rather than an empty range.
    const int last = static_cast<int>(activationGroups.size()) - 1;
    // With three groups `last` is 2, so 7 becomes 2 and -4 becomes 0.
    if (value < 0) value = 0;
    if (value > last) value = last;
    return value;
}

void Activator::SetSelectedIndex(int value) {
    const int clamped = Clamped(value);
    if (clamped == selectedIndex) return;
    selectedIndex = clamped;
    ApplySelection(clamped);
}

void Activator::ApplySelection(int index) {
    const bool valid = index >= 0 && index < static_cast<int>(activationGroups.size());
    const ActivationGroup* selected = valid ? &activationGroups[index] : nullptr;
    // The chosen group goes on first; the others then go off with it as the exception list, so
    // shared items are not switched off and on again. An index out of range switches no group on.
    if (selected) selected->Activate(true, nullptr);
    for (int i = 0; i < static_cast<int>(activationGroups.size()); ++i) {
        if (i != index) activationGroups[i].Activate(false, selected);
    }
}

void Activator::ForceActive(int index) {
    if (index >= 0 && index < static_cast<int>(activationGroups.size()))
        activationGroups[index].Activate(true, nullptr);
}

void Activator::ForceReset() {
    // No exceptions here, so groups switched on by `ForceActive` go off too. The selection is then
    // applied directly, because `SetSelectedIndex` would return early on an unchanged index.
    for (const ActivationGroup& group : activationGroups) group.Activate(false, nullptr);
    ApplySelection(selectedIndex);
}

void Activator::Awake() {
    selectedIndex = Clamped(selectedIndex);
    UpdateIndex();
}

void Activator::UpdateIndex() {
    // Rounds down, so 1.9 still selects group 1. This runs every late update, and the check for an
    // unchanged index keeps it from switching the groups each time.
    if (animateIndex) SetSelectedIndex(static_cast<int>(std::floor(animatedIndex)));
}

}  // namespace VornActivation
