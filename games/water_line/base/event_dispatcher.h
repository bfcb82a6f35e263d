#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace water_line {

/// What an event carries; its kind for each event is noted in `EventNameList`.
using Payload = std::any;

enum class RSEventType { eUIEvent, eTriggerEvent };

/// The puzzle's publish-and-subscribe hub. Listeners run at once, in the order they subscribed, on the raiser's stack.
class EventDispatcher {
public:
    /// A method of one object. Two handlers of the same object and method are equal.
    class EventHandler {
    public:
        template <class Owner, class Class>
        EventHandler(Owner& owner, void (Class::*method)(const Payload&))
            : target(static_cast<Object&>(owner)), method(static_cast<Method>(method)) {}

        /// Does nothing once the object is gone.
        void operator()(const Payload& payload) const {
            if (Object* object = target.Get()) (object->*method)(payload);
        }
        bool operator==(const EventHandler&) const = default;

    private:
        using Method = void (Object::*)(const Payload&);

        Ref<Object> target;
        Method method;
    };

    /// Replaced at each entry into the puzzle, and null after the return to the menu.
    static std::shared_ptr<EventDispatcher> Instance;
    static inline bool EnableLog = false;

    bool EnableEventUI = true;
    bool EnableEventTrigger = true;

    void AddListenerUI(std::string_view name, const EventHandler& handler);
    void RemoveListenerUI(std::string_view name, const EventHandler& handler);
    void RemoveListenerUIAll(std::string_view name);
    /// Says whether the event reached a listener list.
    bool InvokeUI(std::string_view name, const Payload& payload = {});

    void AddListenerTrigger(std::string_view name, const EventHandler& handler);
    void RemoveListenerTrigger(std::string_view name, const EventHandler& handler);
    void RemoveListenerTriggerAll(std::string_view name);
    bool InvokeTrigger(std::string_view name, const Payload& payload = {});

private:
    // A list is replaced, never changed, so that a raise keeps the one it began with.
    using Listeners = std::vector<EventHandler>;
    using Channel = std::map<std::string, std::shared_ptr<const Listeners>, std::less<>>;

    Channel& ChannelOf(RSEventType type) { return eventList.at(static_cast<size_t>(type)); }
    void AddEventListener(RSEventType type, std::string_view name, const EventHandler& handler);
    void RemoveEventListener(RSEventType type, std::string_view name, const EventHandler& handler);
    void RemoveEventListenerAll(RSEventType type, std::string_view name);
    bool InvokeEvent(RSEventType type, std::string_view name, const Payload& payload);

    std::array<Channel, 2> eventList;
};

// The trigger channel of the current hub. The hub goes before the scene does, so without one these do nothing.
void Listen(std::string_view name, const EventDispatcher::EventHandler& handler);
void StopListening(std::string_view name, const EventDispatcher::EventHandler& handler);
void Raise(std::string_view name, const Payload& payload = {});

struct EventNameList {
    static constexpr auto eEventNone = "eEventNone";
    static constexpr auto Event_RefreshGameState = "Event_RefreshGameState";              // GameState
    static constexpr auto Event_StartGeneratorFlowObj = "Event_StartGeneratorFlowObj";    // bool
    static constexpr auto Event_OnDrawingLine = "Event_OnDrawingLine";                    // float, the added length
    static constexpr auto Event_TouchPosition = "Event_TouchPosition";                    // Vec2, a canvas point
    static constexpr auto Event_StartTouch = "Event_StartTouch";                          // Vec2, a canvas point
    static constexpr auto Event_EndTouch = "Event_EndTouch";                              // nothing, or true
    static constexpr auto Event_RotatePaint = "Event_RotatePaint";                        // float in 0..1
    static constexpr auto OnViewVideo = "OnViewVideo";                                    // VideoCallBack
    static constexpr auto Event_OnShowPromptFinger = "Event_OnShowPromptFinger";          // bool
    static constexpr auto Event_RefreshLevelItem = "Event_RefreshLevelItem";              // int, the level
    static constexpr auto Event_SelectItemID = "Event_SelectItemID";                      // ItemTempType
    static constexpr auto Event_SelectWaterColorChange = "Event_SelectWaterColorChange";  // std::string, RRGGBBAA
    static constexpr auto Event_GoldChange = "Event_GoldChange";                          // int, the new amount
};

}  // namespace water_line
