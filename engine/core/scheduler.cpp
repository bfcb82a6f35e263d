/*
 * Start runs a routine up to its first wait; RunDue and RunEndOfFrame later resume the routines
 * whose waits are over, and RunDue then makes the delayed calls. At each wait a routine writes
 * what it waits for, and which coroutine to resume, into its task's thread record, from which
 * Resume works out the earliest frame and due time. Ending or stopping only marks an entry. Sweep
 * frees it later, so entries stay valid while routines and calls run.
 */
#include "engine/core/scheduler.h"

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace {

using Kind = detail::Wait::Kind;

// A wait of a whole number of frames must not take one more for a rounding error.
constexpr double kTimeSlack = 1e-6;

// Starts handing out ids at 1, leaving 0 for the empty handle. Ids only rise, which keeps the task
// list sorted for the binary search in Find.
int lastTaskId = 0;

template <class Entry>
bool Matches(const Entry& entry, const Component& owner, Scheduler::Name name) {
    return !entry.ended && entry.owner == &owner && (!name || entry.name == *name);
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    // A handle may outlive the world, and then nothing is running.
    return World::Exists() && World::Current().scheduler->IsRunning(*this);
}

void RoutineHandle::Stop() const {
    if (World::Exists()) World::Current().scheduler->Stop(*this);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
    RoutineHandle handle;
    // An inactive owner starts nothing: the routine is destroyed without running and the handle
    // stays empty.
    if (!owner.node().ActiveInTree()) return handle;
    handle.id = ++lastTaskId;
    // Each task has its own allocation, because the promise points into it and a running routine
    // may start others, which can move the vector's storage.
    Task& task =
        *tasks.emplace_back(std::make_unique<Task>(Task{std::move(routine), owner, std::string(name), handle.id}));
    task.routine.frame.promise().thread = &task.thread;
    task.thread.innermost = task.routine.frame;
    Resume(task);
    return handle;
}

Scheduler::Task* Scheduler::Find(RoutineHandle handle) const {
    const auto found = std::ranges::lower_bound(tasks, handle.id, {}, &Task::id);
    return found != tasks.end() && (*found)->id == handle.id && !(*found)->ended && (*found)->owner ? found->get()
                                                                                                    : nullptr;
}

void Scheduler::Stop(RoutineHandle handle) {
    // Only marked, since a routine may stop itself and its frame must not be destroyed while it
    // runs.
    if (Task* task = Find(handle)) task->ended = true;
}

void Scheduler::Stop(const Component& owner, Name name) {
    for (const auto& task : tasks) task->ended |= Matches(*task, owner, name);
}

void Scheduler::Resume(Task& task) {
    // When an inner routine ends, control passes straight to its caller. This therefore returns at
    // the next wait or at the end of the outermost routine.
    task.thread.innermost.resume();
    const Routine::Frame frame = task.routine.frame;
    if (frame.done()) {
        task.ended = true;
        // An inner routine's exception is rethrown in its caller, so only what the outermost one
        // let through arrives here.
        if (const auto failure = frame.promise().failure)
            Guarded(task.owner.Get(), [&] { std::rethrow_exception(failure); });
        return;
    }
    const detail::Wait& wait = task.thread.wait;
    // Asked for during frame 5, EndOfFrame finds lastFrameEnded at 4 and is due at the end of
    // frame 5. Asked for while frame 5 is ending, it finds 5 and waits for frame 6.
    task.earliestFrame = wait.kind == Kind::EndOfFrame ? lastFrameEnded + 1 : Time::Frame() + 1;
    task.dueAt = (wait.kind == Kind::Real ? Time::state.real : Time::state.now) + wait.seconds - kTimeSlack;
}

bool Scheduler::IsDue(const Task& task) const {
    if (task.ended || !task.owner || Time::Frame() < task.earliestFrame) return false;
    const detail::Wait& wait = task.thread.wait;
    switch (wait.kind) {
        case Kind::Scaled: return Time::state.now >= task.dueAt;
        case Kind::Real: return Time::state.real >= task.dueAt;
        // A null job counts as done, and so does a routine that was stopped or never started.
        case Kind::Job: return !wait.job || wait.job->IsDone();
        case Kind::Routine: return !IsRunning(wait.routine);
        default: return true;
    }
}

void Scheduler::Call(Component& owner, std::string_view name, float delay, float interval,
                     std::function<void()> function) {
    calls.push_back(std::make_unique<DelayedCall>(
        DelayedCall{owner, std::string(name), std::move(function), Time::state.now + delay - kTimeSlack, interval}));
}

bool Scheduler::IsCallPending(const Component& owner, Name name) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return Matches(*call, owner, name); });
}

void Scheduler::CancelCalls(const Component& owner, Name name) {
    for (const auto& call : calls) call->ended |= Matches(*call, owner, name);
}

void Scheduler::RunDue() {
    // The count is fixed first, so a routine started in this loop, which has already run to its
    // first wait, is left for a later pass. Indexing survives growth of the vector.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->thread.wait.kind != Kind::EndOfFrame && IsDue(*tasks[i])) Resume(*tasks[i]);
    }
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& call = *calls[i];
        if (call.ended || !call.owner || Time::state.now < call.dueAt) continue;
        // Settled before the function runs, so a single call no longer counts as pending inside
        // its own function, and a repeating one can cancel itself there.
        call.ended = call.interval <= 0;
        // At most one call a frame, and no burst to catch up afterwards.
        call.dueAt = std::max(call.dueAt + call.interval, Time::state.now + kTimeSlack);
        Guarded(call.owner.Get(), call.function);
    }
}

void Scheduler::RunEndOfFrame() {
    // Set before resuming, so that a routine which waits for EndOfFrame again is held until the
    // next frame.
    lastFrameEnded = Time::Frame();
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->thread.wait.kind == Kind::EndOfFrame && IsDue(*tasks[i])) Resume(*tasks[i]);
    }
}

void Scheduler::Sweep() {
    const auto isOver = [](const auto& entry) { return entry->ended || !entry->owner; };
    std::erase_if(tasks, isOver);
    std::erase_if(calls, isOver);
}
