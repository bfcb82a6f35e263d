#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

/// A list of listeners, raised over a snapshot: one that joins or leaves during a raise counts from the next.
/// A subscription ends with its owner, and a copy of an event has no listeners.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) = delete;
    Event& operator=(Event&&) noexcept = default;

    void Subscribe(const Object& owner, Handler handler) {
        std::vector<Listener>& list = Editable();
        if (list.size() == list.capacity()) std::erase_if(list, [](const Listener& old) { return !old.owner; });
        list.push_back({owner, std::move(handler)});
    }

    template <class Owner, class Class, class Result, class... Params>
    void Subscribe(Owner& owner, Result (Class::*method)(Params...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(const Object& owner) {
        if (!listeners) return;
        std::erase_if(Editable(), [&owner](const Listener& old) { return !old.owner || old.owner == &owner; });
    }
    void Clear() { listeners.reset(); }

    bool HasListeners() const {
        if (!listeners) return false;
        for (const Listener& listener : *listeners) {
            if (listener.owner) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner) listener.handler(args...);
        }
    }

private:
    struct Listener {
        Ref<const Object> owner;
        Handler handler;
    };

    /// The list is copied only while a raise is walking it.
    std::vector<Listener>& Editable() {
        if (!listeners) listeners = std::make_shared<std::vector<Listener>>();
        if (listeners.use_count() > 1) listeners = std::make_shared<std::vector<Listener>>(*listeners);
        return *listeners;
    }

    std::shared_ptr<std::vector<Listener>> listeners;
};
