#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

/// Runs the components' routines and delayed calls, each kind in the order it was started. Games use `Component`.
class Scheduler {
public:
    using Name = std::optional<std::string_view>;  // none: all of the owner's

    RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
    bool IsRunning(RoutineHandle handle) const { return Find(handle) != nullptr; }
    void Stop(RoutineHandle handle);
    void Stop(const Component& owner, Name name);

    /// An interval of 0 calls once.
    void Call(Component& owner, std::string_view name, float delay, float interval, std::function<void()> function);
    bool IsCallPending(const Component& owner, Name name) const;
    void CancelCalls(const Component& owner, Name name);

    void RunDue();
    void RunEndOfFrame();
    /// Frees what has ended. No routine or call may be on the stack.
    void Sweep();

private:
    struct Task {
        Routine routine;
        Ref<Component> owner;
        std::string name;
        int id = 0;
        detail::RoutineThread thread;
        int earliestFrame = 0;
        double dueAt = 0;
        bool ended = false;
    };

    struct DelayedCall {
        Ref<Component> owner;
        std::string name;
        std::function<void()> function;
        double dueAt = 0;
        float interval = 0;
        bool ended = false;
    };

    Task* Find(RoutineHandle handle) const;
    bool IsDue(const Task& task) const;
    void Resume(Task& task);

    std::vector<std::unique_ptr<Task>> tasks;
    std::vector<std::unique_ptr<DelayedCall>> calls;
    int lastFrameEnded = -1;
};
