#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"

class Scheduler;

/// An engine module's share of the frame. The hooks are listed in the order they run. Only those marked * run while
/// a full-screen ad suspends the scene.
class System : public Object {
public:
    /// * After input is read: downloads and ad callbacks. The delta is real and not capped.
    virtual void BeginFrame(float /*realDelta*/) {}
    /// Each fixed step, before the fixed callbacks.
    virtual void BeforeStep() {}
    /// Each fixed step, after the fixed callbacks.
    virtual void Simulate(float /*step*/) {}
    virtual void DeliverReports() {}
    /// Once, after the frame's steps, however many there were.
    virtual void AfterSteps() {}
    /// *
    virtual void RoutePointers() {}
    /// After updates, routines and delayed calls.
    virtual void RunTweens() {}
    virtual void RunAnimators() {}
    /// After late updates: particles and trails.
    virtual void RunEffects() {}
    /// *
    virtual void Layout() {}
    /// * After destruction and a scene load.
    virtual void EndFrame() {}

    /// The old scene is gone and the new one not yet built.
    virtual void OnSceneUnloaded() {}
    virtual void OnSuspended(bool /*suspended*/) {}
    /// After the components had the notice.
    virtual void OnAppPause(bool /*paused*/) {}
};

/// The running app: it owns the nodes and the systems and runs the frames. There is one at a time, and a new one
/// starts with fresh clocks and input. Games reach it only through `Node`, `Scenes` and the modules' own classes.
class World {
public:
    World();
    World(const World&) = delete;
    /// Gives the quit notice, destroys every node, then the systems, newest first.
    ~World();

    static World& Current();
    static bool Exists();

    /// The system of this type, made at the first call.
    template <class T, class... Args>
    static T& Use(Args&&... args) {
        if (T* system = slot<T>.Get()) return *system;
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        slot<T> = *system;
        Current().systems.push_back(std::move(system));
        return *slot<T>;
    }
    /// Null if nothing has used it yet.
    template <class T>
    static T* Find() {
        return slot<T>.Get();
    }

    /// One frame. `draw` is called at the point where the frame is ready to be seen.
    void RunFrame(float realDelta = Time::kFrame, const std::function<void()>& draw = {});
    /// As many whole frames as cover that much real time.
    void RunFor(float seconds);

    /// Stops the scene behind a full-screen ad, from the next frame on. Resuming from `BeginFrame` counts for that
    /// frame.
    void SetSuspended(bool value);
    bool Suspended() const { return suspended; }
    void NotifyPause(bool paused);
    /// Asks the main loop to end after this frame.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    int NodeCount() const { return static_cast<int>(nodes.size()); }
    /// False when `Node::IsDoomed` need not be asked of any node.
    bool HasDoomedNodes() const { return !doomedNodes.empty(); }
    /// True until a frame has run in the scene that was last loaded: its components have not started.
    bool SceneIsFresh() const { return sceneIsFresh; }

private:
    friend class BuildScope;
    friend class Component;
    friend class Node;
    friend class RoutineHandle;
    friend class Scenes;
    friend class Templates;

    struct Scene {
        std::string name;
        std::function<void()> build;
    };

    struct Template {
        std::function<void(Node&)> build;
        Ref<Node> original;
    };

    struct TimedDestruction {
        Ref<Node> node;
        double dueAt;
    };

    template <class T>
    static inline Ref<T> slot;

    template <class... Args>
    void Tell(void (System::*hook)(Args...), Args... args);
    void NotifyComponents(const std::function<void(Component&)>& notify);
    void ApplySuspension();
    void Hold(Component& component);
    void EndBuild();
    void NoteEnabled(Component& component);
    void DestroyAfter(Node& node, float seconds);
    void RunStarts();
    void RunFixedSteps();
    void RunFixedCallbacks();
    void RunTicks(Component::Tick tick, void (Component::*callback)());
    void RunDestruction();
    void DestroyRoots(bool keptToo);
    void FreeDestroyed();
    void LoadRequestedScene();

    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<Scheduler> scheduler;

    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Node*> roots;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<TimedDestruction> timedDestructions;

    int buildDepth = 0;
    std::vector<Component*> held;
    std::vector<Component*> refreshStack;
    std::vector<Component*> pendingStarts;
    std::array<std::vector<Component*>, Component::kTickCount> tickers;  // in the order they started
    unsigned fixedStepCount = 0;
    bool enabledDuringStep = false;

    std::vector<Scene> scenes;
    std::map<std::string, Template, std::less<>> templates;
    int currentScene = -1;
    std::optional<int> requestedScene;
    bool unloading = false;
    bool sceneIsFresh = false;

    bool suspended = false;
    bool wantsSuspension = false;
    bool quitRequested = false;
};
