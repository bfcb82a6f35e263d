/*
 * Drives a component through waking, enabling, disabling and destruction, and hands its routines
 * and delayed calls to the world's scheduler. State changes meet in `Refresh`, which compares what
 * should be running with what is and calls the matching callback.
 */
#include "engine/core/component.h"

#include "engine/core/node.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before waking, the value is just stored; the `Refresh` that wakes the component reads it.
    if (awake) Refresh();
}

void Component::Refresh() {
    if (held) return;
    if (!awake && !dying && owner->ActiveInTree()) {
        // Set before the callback, so that a nested `Refresh` does not wake it twice. `running`
        // below is set early for the same reason.
        awake = true;
        Guarded(this, [this] { Awake(); });
    }
    if (hadRoutines && !owner->ActiveInTree()) StopAllRoutines();

    // Worked out after `Awake`, which may itself have changed the enabled flag or the tree.
    const bool shouldRun = awake && enabled && !dying && owner->ActiveInTree();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running) {
        World::Current().NoteEnabled(*this);
        Guarded(this, [this] { OnEnable(); });
    } else {
        Guarded(this, [this] { OnDisable(); });
    }
}

void Component::RunDestroy() {
    // Marks the component destroyed even if it never woke, but then skips the callback.
    if (std::exchange(destroyed, true) || !awake) return;
    Guarded(this, [this] { OnDestroy(); });
}

void Component::Destroy() {
    if (!std::exchange(doomed, true)) World::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (std::exchange(dying, true)) return;
    // With `dying` set, this can no longer wake or enable, so a running component gets `OnDisable`
    // before `OnDestroy`.
    Refresh();
    RunDestroy();
    owner->Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    hadRoutines = true;
    return World::Current().scheduler->Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) {
    World::Current().scheduler->Stop(*this, name);
}

void Component::StopAllRoutines() {
    hadRoutines = false;
    World::Current().scheduler->Stop(*this, std::nullopt);
}

void Component::CallAfter(std::string_view name, float seconds, std::function<void()> function) {
    World::Current().scheduler->Call(*this, name, seconds, 0, std::move(function));
}

void Component::CallEvery(std::string_view name, float firstDelay, float interval, std::function<void()> function) {
    // An interval of 0 is what `CallAfter` passes for a single call.
    Require(interval > 0, "a repeating call needs an interval above 0");
    World::Current().scheduler->Call(*this, name, firstDelay, interval, std::move(function));
}

bool Component::IsCallPending(std::string_view name) const {
    return World::Current().scheduler->IsCallPending(*this, name);
}
void Component::CancelCall(std::string_view name) {
    World::Current().scheduler->CancelCalls(*this, name);
}
void Component::CancelAllCalls() {
    World::Current().scheduler->CancelCalls(*this, std::nullopt);
}
