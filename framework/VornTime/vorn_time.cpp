/*
 * Freezes and resumes game time through a stack of named requests held by one shared instance. The
 * static calls reach it through TryCreateInstanceIfNeeded, DoPause edits the stack, and OnPause
 * sets the time scale and tells the listeners. While paused, Update measures the frame delta in
 * real time, and DeltaTime hands it out when the engine's own delta is zero.
 */
#include "framework/VornTime/vorn_time.h"

#include <algorithm>

#include "framework/GameFramework/singleton.h"
#include "framework/VornEditor/component_builder.h"

namespace VornTime {

VornTime* VornTime::TryCreateInstanceIfNeeded() {
    if (!ms_bApplicationEnd && !ms_oInstance) VornEditor::ComponentBuilderUtility::BuildComponent<VornTime>("VornTime");
    return ms_oInstance.Get();
}

void VornTime::Awake() {
    if (!GameFramework::TakeSingletonSlot(ms_oInstance, *this)) return;
    lastUpdateRealTime = Time::Real();
}

void VornTime::OnDestroy() {
    if (ms_oInstance.Get() != this) return;
    ms_oInstance = nullptr;
    // Without this, destruction during a pause would leave time stopped.
    Time::SetScale(1);
}

void VornTime::Update() {
    float d = Time::Delta();
    if (paused) {
        Time::SetScale(0);
        d = Time::Real() - lastUpdateRealTime;
    }
    // With the default cap of 0.1, a stall of 2 seconds counts as 0.1.
    deltaTime = std::min(d, maxDeltaTime);
    lastUpdateRealTime = Time::Real();
}

float VornTime::DeltaTime() {
    if (Time::Delta() != 0) return Time::Delta();
    const VornTime* instance = TryCreateInstanceIfNeeded();
    return instance ? instance->deltaTime : Time::Delta();
}

bool VornTime::Paused() {
    const VornTime* instance = TryCreateInstanceIfNeeded();
    return instance && instance->paused;
}

void VornTime::Pause(const std::string& name, bool pause, bool stackUp) {
    if (VornTime* instance = TryCreateInstanceIfNeeded()) instance->DoPause(name, pause, stackUp);
}

bool VornTime::IsTheCurrentPauseName(const std::string& name) {
    const VornTime* instance = TryCreateInstanceIfNeeded();
    // The stack is never empty while paused is set, so back() is valid.
    return instance && instance->paused && instance->pauseNamesStack.back() == name;
}

bool VornTime::ContainsTheCurrentPauseName(const std::vector<std::string>& names) {
    const VornTime* instance = TryCreateInstanceIfNeeded();
    return instance && instance->paused && std::ranges::find(names, instance->pauseNamesStack.back()) != names.end();
}

void VornTime::DoPause(const std::string& name, bool pause, bool stackUp) {
    auto removeLast = [this, &name] {
        const auto found = std::ranges::find(pauseNamesStack.rbegin(), pauseNamesStack.rend(), name);
        if (found == pauseNamesStack.rend()) return false;
        // The base of a reverse iterator lies one element after it, hence the extra step. From A,
        // B, A this removes the last A.
        pauseNamesStack.erase(std::next(found).base());
        return true;
    };
    if (pause) {
        if (!stackUp) removeLast();
        pauseNamesStack.push_back(name);
        paused = true;
        OnPause(true);
        return;
    }
    const bool removed = removeLast();
    if (!pauseNamesStack.empty()) {
        // Time stays frozen, but listeners hear again because the current pause name may have
        // changed.
        if (removed) OnPause(true);
        return;
    }
    paused = false;
    if (removed) OnPause(false);
}

void VornTime::OnPause(bool value) {
    Time::SetScale(value ? 0 : 1);
    onPause.Raise(value);
}

}  // namespace VornTime
