#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/object.h"

// What a routine can `co_await`: these four, a `std::shared_ptr` to a `Job`, another `Routine` (run as a part of this
// one) or a `RoutineHandle` (which runs on its own). Frame waits work at time scale 0.
struct NextFrame {};
/// After drawing. Begun at the end of a frame, it lasts to the end of the next.
struct EndOfFrame {};
/// Scaled time, and at least a frame.
struct Seconds {
    explicit Seconds(float seconds) : value(seconds) {}
    float value;
};
struct RealSeconds {
    explicit RealSeconds(float seconds) : value(seconds) {}
    float value;
};

/// Work that goes on outside the frame, such as a download.
class Job {
public:
    virtual ~Job() = default;
    virtual bool IsDone() = 0;
};

/// Names a started routine. It is safe to keep and to stop after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// A copy of a component does not share the original's routine: its handle is empty.
    RoutineHandle(const RoutineHandle& other) : id(detail::copyingSubtree ? 0 : other.id) {}
    RoutineHandle& operator=(const RoutineHandle&) = default;

    bool IsRunning() const;
    void Stop() const;

private:
    friend class Scheduler;
    int id = 0;
};

namespace detail {

struct Wait {
    enum class Kind { Frame, EndOfFrame, Scaled, Real, Job, Routine };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::shared_ptr<Job> job;
    RoutineHandle routine;
};

/// What a routine tells the scheduler when it suspends.
struct RoutineThread {
    Wait wait;
    std::coroutine_handle<> innermost;
};

}  // namespace detail

/// A coroutine owned by a component; see `Component::StartRoutine`. Take its arguments by value, and never make a
/// capturing lambda one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame self) noexcept {
                const std::coroutine_handle<> caller = self.promise().caller;
                return caller ? caller : std::noop_coroutine();
            }
        };

        struct RunInner : std::suspend_always {
            Frame inner;

            Frame await_suspend(Frame outer) const {
                inner.promise().thread = outer.promise().thread;
                inner.promise().caller = outer;
                return inner;
            }
            void await_resume() const {
                if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
            }
        };

        using Kind = detail::Wait::Kind;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Suspend({Kind::Frame}); }
        std::suspend_always await_transform(EndOfFrame) { return Suspend({Kind::EndOfFrame}); }
        std::suspend_always await_transform(Seconds time) { return Suspend({Kind::Scaled, time.value}); }
        std::suspend_always await_transform(RealSeconds time) { return Suspend({Kind::Real, time.value}); }
        std::suspend_always await_transform(RoutineHandle other) { return Suspend({Kind::Routine, 0, nullptr, other}); }
        template <class Work>
        std::suspend_always await_transform(const std::shared_ptr<Work>& job) {
            return Suspend({Kind::Job, 0, job});
        }
        RunInner await_transform(Routine&& inner) { return {{}, inner.frame}; }

        std::suspend_always Suspend(detail::Wait wait) {
            *thread = {std::move(wait), Frame::from_promise(*this)};
            return {};
        }

        detail::RoutineThread* thread = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};
