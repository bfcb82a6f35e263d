#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/event.h"

namespace bottle_flip {

/// A machine over an enumeration of states. Each state may have an entry handler. It begins with no state, so the
/// first change runs its entry. A change to the current state does nothing; otherwise the new state becomes current,
/// its entry runs inside the call, and then `onChange` is raised with it. A change made from inside an entry raises
/// its own event, and the outer change then raises none.
template <class State>
class StateMachine {
public:
    using Entry = std::function<void()>;

    void OnEnter(State state, Entry entry) { entries[state] = std::move(entry); }

    void ChangeState(State next) {
        if (current && *current == next) return;
        previous = current;
        current = next;
        if (auto found = entries.find(next); found != entries.end() && found->second) {
            const Entry entry = found->second;  // the entry may replace the table
            entry();
        }
        // An entry that moved on has told of its own change already.
        if (*current != next) return;
        onChange.Raise(next);
    }

    std::optional<State> Current() const { return current; }
    /// The state before the current one; none before the second change.
    std::optional<State> Previous() const { return previous; }
    bool Is(State state) const { return current && *current == state; }

    Event<State> onChange;

private:
    std::map<State, Entry> entries;
    std::optional<State> current;
    std::optional<State> previous;
};

}  // namespace bottle_flip
