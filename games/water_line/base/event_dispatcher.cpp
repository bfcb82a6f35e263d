/*
 * Delivers named events over two separate channels, UI and trigger, each a map from a name to its
 * listener list. The public methods pick the channel, and the raising ones also test its switch,
 * before the private methods do the work. Subscribing and unsubscribing put a new list in the map,
 * while a raise runs through the list it took at its start. The free functions at the end use the
 * trigger channel.
 */
#include "games/water_line/base/event_dispatcher.h"

#include <algorithm>

#include "engine/core/log.h"

namespace water_line {

std::shared_ptr<EventDispatcher> EventDispatcher::Instance = std::make_shared<EventDispatcher>();

void EventDispatcher::AddListenerUI(std::string_view name, const EventHandler& handler) {
    AddEventListener(RSEventType::eUIEvent, name, handler);
}

void EventDispatcher::RemoveListenerUI(std::string_view name, const EventHandler& handler) {
    RemoveEventListener(RSEventType::eUIEvent, name, handler);
}

void EventDispatcher::RemoveListenerUIAll(std::string_view name) {
    RemoveEventListenerAll(RSEventType::eUIEvent, name);
}

bool EventDispatcher::InvokeUI(std::string_view name, const Payload& payload) {
    // With the switch off the event is dropped: the answer is false and nothing is logged.
    return EnableEventUI && InvokeEvent(RSEventType::eUIEvent, name, payload);
}

void EventDispatcher::AddListenerTrigger(std::string_view name, const EventHandler& handler) {
    AddEventListener(RSEventType::eTriggerEvent, name, handler);
}

void EventDispatcher::RemoveListenerTrigger(std::string_view name, const EventHandler& handler) {
    RemoveEventListener(RSEventType::eTriggerEvent, name, handler);
}

void EventDispatcher::RemoveListenerTriggerAll(std::string_view name) {
    RemoveEventListenerAll(RSEventType::eTriggerEvent, name);
}

bool EventDispatcher::InvokeTrigger(std::string_view name, const Payload& payload) {
    return EnableEventTrigger && InvokeEvent(RSEventType::eTriggerEvent, name, payload);
}

void EventDispatcher::AddEventListener(RSEventType type, std::string_view name, const EventHandler& handler) {
    auto& listeners = ChannelOf(type)[std::string(name)];
    Listeners longer = listeners ? *listeners : Listeners{};
    // A handler added twice is stored twice, runs twice per raise and takes two removals.
    longer.push_back(handler);
    listeners = std::make_shared<const Listeners>(std::move(longer));
}

void EventDispatcher::RemoveEventListener(RSEventType type, std::string_view name, const EventHandler& handler) {
    Channel& channel = ChannelOf(type);
    const auto entry = channel.find(name);
    if (entry == channel.end()) return;

    Listeners rest = *entry->second;
    const auto last = std::find(rest.rbegin(), rest.rend(), handler);
    if (last == rest.rend()) return;
    // base() points one element past the match, hence the step: in A, B, A the search from the
    // back finds the last A, index 2 is erased and A, B remains.
    rest.erase(std::next(last).base());
    if (rest.empty()) {
        // An entry with an empty list would make InvokeEvent answer true with nobody listening, so
        // it goes with its last handler.
        channel.erase(entry);
    } else {
        entry->second = std::make_shared<const Listeners>(std::move(rest));
    }
}

void EventDispatcher::RemoveEventListenerAll(RSEventType type, std::string_view name) {
    ChannelOf(type).erase(std::string(name));
}

bool EventDispatcher::InvokeEvent(RSEventType type, std::string_view name, const Payload& payload) {
    const Channel& channel = ChannelOf(type);
    const auto entry = channel.find(name);
    if (entry == channel.end()) {
        if (EnableLog) Log::Info(fmt::format("DispatchEvent Failed:{}", name));
        return false;
    }
    // Holding the pointer keeps the list alive while listeners subscribe or unsubscribe. A handler
    // removed during the raise still gets this event; one added waits for the next.
    const auto snapshot = entry->second;
    for (const EventHandler& listener : *snapshot) listener(payload);
    if (EnableLog) Log::Info(fmt::format("DispatchEvent Success:{}", name));
    return true;
}

void Listen(std::string_view name, const EventDispatcher::EventHandler& handler) {
    if (EventDispatcher::Instance) EventDispatcher::Instance->AddListenerTrigger(name, handler);
}

void StopListening(std::string_view name, const EventDispatcher::EventHandler& handler) {
    if (EventDispatcher::Instance) EventDispatcher::Instance->RemoveListenerTrigger(name, handler);
}

void Raise(std::string_view name, const Payload& payload) {
    // The local copy keeps the hub alive if a listener replaces Instance during the raise.
    if (const auto hub = EventDispatcher::Instance) hub->InvokeTrigger(name, payload);
}

}  // namespace water_line
