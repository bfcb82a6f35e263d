#pragma once

#include "engine/core/event.h"

namespace bottle_flip {

/// A stream of values that are pushed at once to every subscriber, in the order they subscribed. A subscription ends
/// with the object that owns it, so a window destroyed with its scene is never called again.
template <class T>
class Subject {
public:
    void OnNext(const T& value) const { event.Raise(value); }

    template <class Handler>
    void Subscribe(const Object& owner, Handler handler) {
        event.Subscribe(owner, std::function<void(T)>(std::move(handler)));
    }
    void Unsubscribe(const Object& owner) { event.Unsubscribe(owner); }

private:
    Event<T> event;
};

/// The {old, new} pair that a state machine's stream carries. A first change, which has no old state, gives the new one
/// for both.
template <class State>
struct StateChange {
    State oldState;
    State newState;
};

}  // namespace bottle_flip
