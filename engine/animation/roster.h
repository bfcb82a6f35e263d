#pragma once

#include "engine/core/world.h"

namespace detail {

/// The components of one class that a system visits each frame, in the order they joined.
template <class T>
class Roster {
public:
    /// `listed` is the component's own note of being on the roster.
    void Join(T& component, bool& listed) {
        if (!std::exchange(listed, true)) members.push_back({component, &listed});
    }

    /// Visits those that are running, and forgets the others until they join again.
    template <class Visit>
    void Run(Visit visit) {
        const size_t count = members.size();
        for (size_t i = 0; i < count; ++i) {
            T* component = members[i].component.Get();
            if (component && component->IsRunning()) Guarded(component, [&] { visit(*component); });
        }
        std::erase_if(members, [](const Member& member) {
            if (!member.component) return true;
            *member.listed = member.component->IsRunning();
            return !*member.listed;
        });
    }

private:
    struct Member {
        Ref<T> component;
        bool* listed;
    };

    std::vector<Member> members;
};

}  // namespace detail
