#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

class Component;
class Node;
struct Contact2D;
struct Contact3D;

namespace detail {

/// How to copy a component whose class is known only at run time.
struct ComponentType {
    size_t size;
    Component* (*copyInto)(void* memory, const Component& original);  // null when the class cannot be copied
    bool hearsStay;
};

}  // namespace detail

/// One behaviour of a node, made by `Node::Add`. Copying a subtree uses its copy constructor: a `Ref` into the subtree
/// is remapped, and an `Event` or a `Transient` starts afresh. A class that holds a container of `unique_ptr`s must
/// wrap it in `Transient` or delete its copy constructor, or `Node::Add` will not compile.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& original)
        : Object(original),
          type(original.type),
          enabled(original.enabled),
          watchesTransform(original.watchesTransform) {}
    Component& operator=(const Component&) = delete;

    /// Not yet set inside a constructor.
    Node& node() const { return *owner; }

    /// Disabling stops only the update, late and fixed callbacks.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`: enabled, on an active node.
    bool IsRunning() const { return running; }
    bool IsAwake() const { return awake; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs the routine up to its first wait. It ends when the node is deactivated or this component is destroyed, and
    /// does not begin on an inactive node. One stopped from inside itself runs on to its next wait.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Delayed calls count scaled time, run on inactive nodes too, and die with the component.
    void CallAfter(std::string_view name, float seconds, std::function<void()> function);
    void CallEvery(std::string_view name, float firstDelay, float interval, std::function<void()> function);
    bool IsCallPending(std::string_view name) const;
    void CancelCall(std::string_view name);
    void CancelAllCalls();

    // Physics reports, delivered after the step. They reach disabled components too.
    virtual void OnContactBegin(const Contact2D&) {}
    virtual void OnContactStay(const Contact2D&) {}
    virtual void OnContactEnd(const Contact2D&) {}
    virtual void OnTriggerBegin(const Contact2D&) {}
    virtual void OnTriggerStay(const Contact2D&) {}
    virtual void OnTriggerEnd(const Contact2D&) {}
    virtual void OnContactBegin3D(const Contact3D&) {}
    virtual void OnContactStay3D(const Contact3D&) {}
    virtual void OnContactEnd3D(const Contact3D&) {}
    virtual void OnTriggerBegin3D(const Contact3D&) {}
    virtual void OnTriggerStay3D(const Contact3D&) {}
    virtual void OnTriggerEnd3D(const Contact3D&) {}
    /// Whether its class overrides a stay report. They are many, so physics makes them only where one is heard.
    bool HearsStay() const { return type->hearsStay; }

protected:
    /// Inside `Node::Add`, even while a scene is being built or the node is inactive. A copy does not get it.
    virtual void OnAdded() {}
    /// Once, when the node is first active, whether this is enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if it woke.
    virtual void OnDestroy() {}
    /// The app went to the background (true) or came back.
    virtual void OnAppPause(bool /*paused*/) {}
    /// Before anything is destroyed.
    virtual void OnAppQuit() {}

    /// Asks for the two calls below, which come at once, on inactive nodes too. They must not change the tree.
    void WatchTransform() { watchesTransform = true; }
    /// The node, or one above it, was moved, turned, scaled or re-parented.
    virtual void OnTransformChanged() {}
    /// The node, or one above it, was re-parented.
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class World;

    // Private, so that no override calls them: the first call of one takes the component off that list.
    virtual void FixedUpdate() { ticks[kFixed] = false; }
    virtual void Update() { ticks[kUpdate] = false; }
    virtual void LateUpdate() { ticks[kLate] = false; }

    /// Runs whichever of wake, enable and disable its state now calls for.
    void Refresh();
    void RunDestroy();

    enum Tick { kFixed, kUpdate, kLate, kTickCount };

    Node* owner = nullptr;
    const detail::ComponentType* type = nullptr;
    unsigned lastFixedStep = 0;
    bool ticks[kTickCount] = {true, true, true};
    bool enabled = true;
    bool watchesTransform = false;
    bool held = false;  // its scene or template is still being built
    bool awake = false;
    bool running = false;
    bool startQueued = false;
    bool started = false;
    bool hadRoutines = false;
    bool doomed = false;
    bool dying = false;
    bool destroyed = false;
};
