/*
 * Drives each frame through a fixed order of phases: fixed steps, updates, scheduled work, late
 * updates, drawing, destruction and at last a requested scene load. Newly enabled components wait
 * in a queue that RunStarts empties between phases, and from there they join the tick lists.
 * Destroyed objects stay in the graveyard until FreeDestroyed has removed the raw pointers to them
 * from those lists. Suspension skips the scene's phases but still routes pointers, lays out and
 * draws.
 */
#include "engine/core/world.h"

#include <malloc.h>

#include "engine/core/input.h"
#include "engine/core/scheduler.h"

namespace {

World* current = nullptr;

// Keeps a step that is due but for a rounding error from slipping into the next frame.
constexpr double kStepSlack = 1e-7;

// Thousands of components outgrow the processor's cache, so each is fetched this many turns before its own.
constexpr size_t kLookAhead = 16;

}  // namespace

World::World() : scheduler(std::make_unique<Scheduler>()) {
    Require(!current, "only one World can exist at a time");
    current = this;
    Time::state = {};
    Input::Reset();
}

World::~World() {
    NotifyComponents([](Component& component) { component.OnAppQuit(); });
    DestroyRoots(true);
    while (!systems.empty()) {
        // Taken off the list before it is destroyed, so the list never holds a system whose
        // destructor is running. The current world is cleared only after the last one, so Current
        // still works in those destructors.
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("no World exists: make one before using the engine");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

template <class... Args>
void World::Tell(void (System::*hook)(Args...), Args... args) {
    // By index: a hook may bring a new system into use.
    for (size_t i = 0; i < systems.size(); ++i) {
        System& system = *systems[i];
        Guarded(&system, [&] { (system.*hook)(args...); });
    }
}

void World::RunFrame(float realDelta, const std::function<void()>& draw) {
    if (Time::state.wall) *Time::state.wall += realDelta;
    ApplySuspension();
    const bool wasSuspended = suspended;
    if (!suspended) Time::Advance(realDelta);
    Input::ReadQueue();
    if (!suspended) Input::ShowToScene();
    Tell(&System::BeginFrame, realDelta);
    // Only a resume takes effect here. A suspension asked for in BeginFrame waits for the next
    // frame, so the scene is not cut off halfway into this one.
    if (!wantsSuspension) ApplySuspension();

    if (suspended) {
        Tell(&System::RoutePointers);
        Tell(&System::Layout);
        if (draw) draw();
        Tell(&System::EndFrame);
        return;
    }
    if (wasSuspended) {
        // The clock was not advanced above, so a frame that resumes catches up here, by one
        // standard frame at most.
        Time::Advance(std::min(realDelta, Time::kFrame));
        Input::ShowToScene();
    }

    sceneIsFresh = false;
    RunFixedSteps();
    RunStarts();
    Tell(&System::RoutePointers);
    RunTicks(Component::kUpdate, &Component::Update);
    RunStarts();
    scheduler->RunDue();
    RunStarts();
    Tell(&System::RunTweens);
    Tell(&System::RunAnimators);
    RunTicks(Component::kLate, &Component::LateUpdate);
    RunStarts();
    Tell(&System::RunEffects);
    Tell(&System::Layout);
    if (draw) draw();

    scheduler->RunEndOfFrame();
    RunDestruction();
    LoadRequestedScene();
    Tell(&System::EndFrame);
}

void World::RunFor(float seconds) {
    // The small deduction absorbs rounding: a quotient of 3.0001 gives 3 frames, not 4, while 3.5
    // still gives 4. Zero seconds run none.
    for (int frames = CeilToInt(seconds / Time::kFrame - 0.001f); frames > 0; --frames) RunFrame();
}

void World::SetSuspended(bool value) {
    wantsSuspension = value;
}

void World::ApplySuspension() {
    if (suspended == wantsSuspension) return;
    suspended = wantsSuspension;
    if (suspended) Input::HideFromScene();
    Tell(&System::OnSuspended, suspended);
}

void World::NotifyPause(bool paused) {
    NotifyComponents([paused](Component& component) { component.OnAppPause(paused); });
    Tell(&System::OnAppPause, paused);
}

void World::NotifyComponents(const std::function<void(Component&)>& notify) {
    for (Component* component : Node::FindComponents<Component>()) {
        if (component->awake && !component->dying) Guarded(component, [&] { notify(*component); });
    }
}

void World::Hold(Component& component) {
    component.held = true;
    held.push_back(&component);
}

void World::EndBuild() {
    if (--buildDepth > 0) return;
    // Only the outermost build gets here. Emptying the member first lets a build begun during a
    // Refresh collect its own list.
    std::vector<Component*> built = std::exchange(held, {});
    std::ranges::sort(built, {}, &Component::Id);
    // All are released before the first Refresh, so none meets a neighbour that is still held.
    for (Component* component : built) component->held = false;
    for (Component* component : built) component->Refresh();
}

void World::NoteEnabled(Component& component) {
    enabledDuringStep = true;
    // The flag keeps a component from being queued twice when it is switched off and on again
    // before its start.
    if (!component.started && !std::exchange(component.startQueued, true)) pendingStarts.push_back(&component);
}

void World::DestroyAfter(Node& node, float seconds) {
    timedDestructions.push_back({node, Time::state.now + seconds});
}

void World::RunStarts() {
    // Counts the entries kept for later, which are packed to the front while the rest are taken
    // out. With A and C doomed and B ready, the queue A, B, C ends as A, C. The loop goes by index
    // because a Start may enable components and so lengthen the queue.
    size_t waiting = 0;
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        Component& component = *pendingStarts[i];
        if (!component.running) {
            component.startQueued = false;
        } else if (component.doomed || (HasDoomedNodes() && component.node().IsDoomed())) {
            pendingStarts[waiting++] = &component;  // it may yet be moved out of the doomed tree
        } else {
            component.started = true;
            // Joins every list whatever it implements; the tick passes later drop it from those it
            // has no use for.
            for (auto& list : tickers) list.push_back(&component);
            Guarded(&component, [&] { component.Start(); });
        }
    }
    pendingStarts.resize(waiting);
}

void World::RunFixedSteps() {
    Time::State& time = Time::state;
    RunStarts();
    // With a step of 0.02 and 0.05 waiting, two steps run and 0.01 is left for later frames. The
    // scale is tested each time, so a callback that sets it to 0 stops the remaining steps.
    while (time.scale > 0 && time.unsimulated + kStepSlack >= time.fixedStep) {
        // Kept apart from fixedStep, so a callback that changes the step length does not alter the
        // step under way.
        time.stepInProgress = time.fixedStep;
        time.unsimulated -= time.fixedStep;
        time.inFixedStep = true;
        Tell(&System::BeforeStep);
        RunFixedCallbacks();
        Tell(&System::Simulate, time.stepInProgress);
        Tell(&System::DeliverReports);
        time.inFixedStep = false;
        RunStarts();
    }
    Tell(&System::AfterSteps);
}

// Whatever a callback switches on has its own fixed callback before it is simulated, hence the further passes.
void World::RunFixedCallbacks() {
    ++fixedStepCount;
    do {
        RunStarts();
        enabledDuringStep = false;
        for (Component* component : tickers[Component::kFixed]) {
            // The exchange tests and stamps in one go, so further passes skip whatever has had its
            // turn. A component that is not running is left unstamped and can still have its turn
            // if it is switched on during this step.
            if (!component->running || std::exchange(component->lastFixedStep, fixedStepCount) == fixedStepCount)
                continue;
            Guarded(component, [component] { component->FixedUpdate(); });
        }
    } while (enabledDuringStep);
    std::erase_if(tickers[Component::kFixed],
                  [](Component* component) { return !component->ticks[Component::kFixed]; });
}

void World::RunTicks(Component::Tick tick, void (Component::*callback)()) {
    RunStarts();
    bool anyIdle = false;
    const std::vector<Component*>& list = tickers[tick];
    for (size_t i = 0; i < list.size(); ++i) {
        if (i + kLookAhead < list.size()) __builtin_prefetch(list[i + kLookAhead]);
        Component* component = list[i];
        if (!component->running) continue;
        Guarded(component, [&] { (component->*callback)(); });
        anyIdle |= !component->ticks[tick];
    }
    // Removed after the loop, since erasing inside it would shift entries past the index.
    // Components that are merely not running stay and keep their place in the order.
    if (anyIdle) std::erase_if(tickers[tick], [tick](Component* component) { return !component->ticks[tick]; });
}

void World::RunDestruction() {
    std::erase_if(timedDestructions, [](const TimedDestruction& timed) {
        if (timed.node && Time::state.now < timed.dueAt) return false;
        if (timed.node) timed.node->Destroy();
        return true;
    });
    // Destroy handlers may doom more.
    for (size_t component = 0, node = 0; component < doomedComponents.size() || node < doomedNodes.size();) {
        if (component < doomedComponents.size()) {
            if (Component* doomed = doomedComponents[component++].Get()) doomed->DestroyNow();
        } else if (Node* doomed = doomedNodes[node++].Get()) {
            doomed->DestroyNow();
        }
    }
    doomedComponents.clear();
    doomedNodes.clear();
    FreeDestroyed();
}

void World::DestroyRoots(bool keptToo) {
    unloading = true;
    // Repeats until no root is left to remove, as destroy handlers may create new ones. This ends
    // only because DestroyTogether takes its nodes off the roots.
    for (std::vector<Node*> leaving;; leaving.clear()) {
        std::ranges::copy_if(roots, std::back_inserter(leaving),
                             [keptToo](Node* root) { return keptToo || !root->kept; });
        if (leaving.empty()) break;
        Node::DestroyTogether(leaving);
    }
    RunDestruction();
    unloading = false;
}

void World::FreeDestroyed() {
    scheduler->Sweep();
    if (graveyard.empty()) return;
    const auto isGone = [](Component* component) { return component->dying; };
    // The lists hold raw pointers, so these must go before the graveyard frees the components, or
    // the next pass would read freed memory.
    for (auto& list : tickers) std::erase_if(list, isGone);
    std::erase_if(pendingStarts, isGone);
    graveyard.clear();
}

void World::LoadRequestedScene() {
    if (!requestedScene) return;
    // The request is cleared before any handler runs, so one made while unloading or building is
    // kept for the end of the next frame.
    const int next = *std::exchange(requestedScene, std::nullopt);
    DestroyRoots(false);
    Tell(&System::OnSceneUnloaded);
    // What the old scene freed goes back to the system, rather than waiting in holes that the next may not fit.
    malloc_trim(0);
    currentScene = next;
    sceneIsFresh = true;
    const BuildScope scope;
    Guarded(nullptr, scenes[next].build);
}
