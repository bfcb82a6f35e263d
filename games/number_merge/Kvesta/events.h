#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <typeindex>
#include <vector>

#include "engine/core/node.h"

// The hub that drives the game's controllers and carries its events.
namespace Kvesta {

class EventController;

/// Names one event. Two references to the same asset are the same event.
class EventObject final : public Object {};

/// Every event of the game, in this order.
class EventsList final : public Object {
public:
    EventObject* NONE = nullptr;
    EventObject* GAME_INIT = nullptr;
    EventObject* GAME_RESTART = nullptr;
    EventObject* GAME_OVER = nullptr;
    EventObject* GAME_GET_TARGET = nullptr;
    EventObject* PLAY_CLICK = nullptr;
    EventObject* PLAY_UNDO = nullptr;
    EventObject* PLAY_BREAK_ONE = nullptr;
    EventObject* UI_PAUSE = nullptr;
    EventObject* UI_RESUME = nullptr;
    EventObject* UI_MORE_STAR_YES = nullptr;
    EventObject* UI_MORE_STAR_NO = nullptr;
    EventObject* UI_SOUND = nullptr;
    EventObject* UI_RESTART = nullptr;
    EventObject* UI_SHARE = nullptr;
    EventObject* UI_RATE = nullptr;
    EventObject* UI_LEADER_BOARD = nullptr;
    EventObject* UI_NEW_TARGET_OK = nullptr;
};

/// What travels with an event; copied on every pass.
struct EventParam {
    Ref<Node> sender;
    std::any p0;  // GAME_GET_TARGET: the number reached, as an int
    std::any p1;
    std::any p2;
    std::any p3;
    std::any p4;

    EventParam() = default;
    explicit EventParam(Node* sender) : sender(sender) {}
    EventParam(Node* sender, std::any p0) : sender(sender), p0(std::move(p0)) {}
    EventParam(Node* sender, std::any p0, std::any p1) : sender(sender), p0(std::move(p0)), p1(std::move(p1)) {}
    EventParam(Node* sender, std::any p0, std::any p1, std::any p2)
        : sender(sender), p0(std::move(p0)), p1(std::move(p1)), p2(std::move(p2)) {}
    EventParam(Node* sender, std::any p0, std::any p1, std::any p2, std::any p3)
        : sender(sender), p0(std::move(p0)), p1(std::move(p1)), p2(std::move(p2)), p3(std::move(p3)) {}
    EventParam(Node* sender, std::any p0, std::any p1, std::any p2, std::any p3, std::any p4)
        : sender(sender),
          p0(std::move(p0)),
          p1(std::move(p1)),
          p2(std::move(p2)),
          p3(std::move(p3)),
          p4(std::move(p4)) {}
};

// What a controller offers the hub.
class IController {
public:
    virtual ~IController() = default;
    /// Registers itself, and any asset it owns, in `Controllers`.
    virtual void LocateController() = 0;
};

class IEventBehaviour {
public:
    virtual ~IEventBehaviour() = default;
    /// Its own switch, not its parents'.
    virtual bool IsActive() = 0;
};

class IEventListener : public virtual IEventBehaviour {
public:
    virtual void SetListenEvents(EventController& controller, EventsList& events) = 0;
};

class IEventAwake : public virtual IEventBehaviour {
public:
    virtual void BehaviourAwake() = 0;
};

class IEventStart : public virtual IEventBehaviour {
public:
    virtual void BehaviourStart() = 0;
};

class IEventUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourUpdate(float deltaTime) = 0;
};

class IEventFixedUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

/// The base of the game's controllers: components that take their hooks from the hub, not from the engine.
class ControllerBase : public ::Component, public IController, public IEventListener {
public:
    bool IsActive() override { return node().Active(); }

protected:
    /// Raises an event on the registered hub, with this controller's node as the sender.
    void Raise(EventObject* event) const;
    void Raise(EventObject* event, EventParam param) const;
};

/// One object of each type, found by type. The entries are weak: a controller of a scene that was left reads as null.
class Controllers {
public:
    template <class T>
    static void Add(T* controller) {
        if (!controller) Log::Error("add null controller");
        m_Dict()[std::type_index(typeid(T))] = controller ? Ref<Object>(dynamic_cast<Object*>(controller)) : nullptr;
    }
    /// Null when nothing of that type is registered or it has gone.
    template <class T>
    static T* Get() {
        auto& dict = m_Dict();
        auto found = dict.find(std::type_index(typeid(T)));
        if (found == dict.end()) return nullptr;
        return dynamic_cast<T*>(found->second.Get());
    }

private:
    static std::map<std::type_index, Ref<Object>>& m_Dict();
};

/// The hub: it gives the controllers below it their hooks in a fixed order and dispatches the events.
class EventController final : public ::Component {
public:
    using Handler = std::function<void(EventParam)>;

    static int64_t UpdateStep() { return s_UpdateStep; }
    static void SetUpdateStep(int64_t value) { s_UpdateStep = value; }

    Ref<EventsList> m_EventsList;

    /// Appended; the same handler added twice runs twice.
    void ListenEvent(EventObject* event, Handler handler);
    void ListenEvent(std::span<EventObject* const> events, const Handler& handler);
    void ListenEvent(const Handler& handler, std::span<EventObject* const> events) { ListenEvent(events, handler); }
    /// The handlers run in the order they were added, on the caller's stack. One appended during the dispatch runs in
    /// the same dispatch.
    void RaiseEvent(EventObject* event, const EventParam& param);

    /// The first component of each child that implements T and is active, then of that child's children.
    template <class T>
    std::vector<T*> GetEventArray() {
        std::vector<T*> found;
        VisitControllers([&found](Node& node) {
            if (T* item = FirstOf<T>(node); item && item->IsActive()) found.push_back(item);
        });
        return found;
    }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    template <class T>
    static T* FirstOf(Node& node) {
        for (const auto& component : node.Components()) {
            if (auto* item = dynamic_cast<T*>(component.get())) return item;
        }
        return nullptr;
    }
    /// Children in order, each followed by its own children; nothing deeper.
    void VisitControllers(const std::function<void(Node&)>& visit) const;

    static inline int64_t s_UpdateStep = 0;

    std::vector<IEventListener*> m_Listeners;
    std::vector<IEventAwake*> m_AwakeEvents;
    std::vector<IEventStart*> m_StartEvents;
    std::vector<IEventUpdate*> m_UpdateEvents;
    std::vector<IEventFixedUpdate*> m_FixedUpdateEvents;
    std::map<int, std::vector<Handler>> m_DictEvents;
};

/// Raises its event when the button on its own node is clicked.
class EventButton final : public ::Component {
public:
    EventObject* m_EventObj = nullptr;

private:
    void Start() override;
};

}  // namespace Kvesta
