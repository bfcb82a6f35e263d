/*
 * Runs the controllers' life cycle and passes events between them. Awake registers the
 * controllers, collects their hooks, then lets them subscribe and wake; Start, Update and
 * FixedUpdate later walk the collected lists. Handlers are kept by event id, and RaiseEvent calls
 * them directly. The lists hold plain pointers, so the controllers must live as long as the hub
 * uses them.
 */
#include "games/number_merge/Kvesta/events.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "games/number_merge/Kvesta/layout.h"

namespace Kvesta {

void ControllerBase::Raise(EventObject* event) const {
    Raise(event, EventParam(&node()));
}

void ControllerBase::Raise(EventObject* event, EventParam param) const {
    // Without a registered hub the event is dropped silently.
    if (auto* hub = Controllers::Get<EventController>()) hub->RaiseEvent(event, param);
}

std::map<std::type_index, Ref<Object>>& Controllers::m_Dict() {
    static std::map<std::type_index, Ref<Object>> dict;
    return dict;
}

void EventController::ListenEvent(EventObject* event, Handler handler) {
    if (!event) return;
    m_DictEvents[event->Id()].push_back(std::move(handler));
}

void EventController::ListenEvent(std::span<EventObject* const> events, const Handler& handler) {
    for (EventObject* event : events) ListenEvent(event, handler);
}

void EventController::RaiseEvent(EventObject* event, const EventParam& param) {
    if (!event) return;
    auto found = m_DictEvents.find(event->Id());
    // The iterator stays valid even if a handler listens to a new event, since inserting into a
    // std::map moves no entries.
    if (found == m_DictEvents.end()) return;
    // By index, and on a copy of each handler: a handler may append to this very list.
    for (size_t i = 0; i < found->second.size(); ++i) {
        const Handler handler = found->second[i];
        handler(param);
    }
}

void EventController::VisitControllers(const std::function<void(Node&)>& visit) const {
    for (Node* child : node().ChildrenSnapshot()) {
        visit(*child);
        for (Node* grandchild : child->ChildrenSnapshot()) visit(*grandchild);
    }
}

void EventController::Awake() {
    Controllers::Add<EventController>(this);
    Controllers::Add<EventsList>(m_EventsList.Get());
    // All controllers register before any subscribes or wakes, so those hooks can find one another
    // through Controllers. An inactive child is skipped, but its active children are not.
    VisitControllers([](Node& child) {
        if (!child.Active()) return;
        if (auto* controller = FirstOf<IController>(child)) controller->LocateController();
    });

    CameraHelper::SetMainCam(Camera::Main());
    s_UpdateStep = 0;

    // Filled once: a controller inactive now gets no hooks later, even when switched on.
    m_Listeners = GetEventArray<IEventListener>();
    m_AwakeEvents = GetEventArray<IEventAwake>();
    m_StartEvents = GetEventArray<IEventStart>();
    m_UpdateEvents = GetEventArray<IEventUpdate>();
    m_FixedUpdateEvents = GetEventArray<IEventFixedUpdate>();
    // The engine holds 60 frames a second already, so there is no rate to set here.

    for (IEventListener* listener : m_Listeners) {
        if (listener->IsActive()) listener->SetListenEvents(*this, *m_EventsList);
    }
    for (IEventAwake* hook : m_AwakeEvents) {
        if (hook->IsActive()) hook->BehaviourAwake();
    }
}

void EventController::Start() {
    for (IEventStart* hook : m_StartEvents) {
        if (hook->IsActive()) hook->BehaviourStart();
    }
}

void EventController::Update() {
    for (IEventUpdate* hook : m_UpdateEvents) {
        if (hook->IsActive()) hook->BehaviourUpdate(Time::Delta());
    }
}

void EventController::FixedUpdate() {
    // Counted before the hooks run, so the first fixed update after Awake sees step 1.
    ++s_UpdateStep;
    for (IEventFixedUpdate* hook : m_FixedUpdateEvents) {
        if (hook->IsActive()) hook->BehaviourFixedUpdate(Time::FixedStep());
    }
}

void EventButton::Start() {
    auto* button = node().Get<ui::Button>();
    if (!button) return;
    // The hub is looked up at each click, not held from Start.
    button->onClick.Subscribe(*this, [this] {
        if (auto* hub = Controllers::Get<EventController>()) hub->RaiseEvent(m_EventObj, EventParam(&node()));
    });
}

}  // namespace Kvesta
