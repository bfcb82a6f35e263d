/*
 * Pins down the order in which the engine calls components and builds, copies, swaps and destroys
 * nodes. Probes write each callback into one shared story, and a test runs frames and compares the
 * story with the expected sequence. The actions that a test hangs on a callback let it destroy,
 * create or load in the middle of a frame. The story outlives each World, whose end makes the
 * remaining probes speak again, so a test has to empty it before the part it compares.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/core/world.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Shared by all probes, so that the order between different nodes is visible.
std::vector<std::string> story;

std::vector<std::string> Told() {
    return std::exchange(story, {});
}

/// Tells each callback it gets, then runs what the test gave it for that callback.
class Probe : public Component {
public:
    // Keyed by the word that Tell gets, such as "update" or "destroy". An action runs even when
    // the tick itself is not told.
    std::map<std::string, std::function<void()>> on;
    bool tellsTicks = false;

private:
    void Tell(const std::string& what, bool aloud = true) {
        // Written before the action runs, so that whatever the action triggers comes later in the
        // story.
        if (aloud) story.push_back(node().Name() + " " + what);
        if (on.contains(what)) on[what]();
    }

    void Awake() override { Tell("wake"); }
    void OnEnable() override { Tell("enable"); }
    void Start() override { Tell("start"); }
    void FixedUpdate() override { Tell("fixed", tellsTicks); }
    void Update() override { Tell("update", tellsTicks); }
    void LateUpdate() override { Tell("late", tellsTicks); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnAppQuit() override { Tell("quit"); }
};

Probe& AddProbe(const std::string& name, Node* parent = nullptr) {
    return (parent ? parent->AddChild(name) : Node::Create(name)).Add<Probe>();
}

class Lifecycle : public testing::Test {
protected:
    // Lets waiting probes start and drops what they told, so that the test sees only what follows.
    void Settle() {
        world.RunFrame();
        Told();
    }

    World world;
};

TEST_F(Lifecycle, ASceneIsBuiltWholeThenWakesInBuildingOrderThenStarts) {
    Scenes::Register("Scene", [] {
        Node& parent = Node::Create("parent");
        AddProbe("child", &parent);
        parent.Add<Probe>();
        AddProbe("disabled").SetEnabled(false);
        AddProbe("inactive").node().SetActive(false);
        EXPECT_THAT(story, IsEmpty());
    });
    // Needed before the load, because the builder above expects an empty story to prove that
    // nothing wakes during building.
    Told();
    Scenes::Load("Scene");
    world.RunFrame();
    // The child comes first because its probe was added first; the place in the tree does not
    // count. A disabled component still wakes, while one on an inactive node does not.
    EXPECT_THAT(Told(), ElementsAre("child wake", "child enable", "parent wake", "parent enable", "disabled wake"));
    world.RunFrame();
    EXPECT_THAT(Told(), ElementsAre("child start", "parent start"));

    EXPECT_EQ(Node::Find("inactive"), nullptr);
    // The last root built is the inactive one, which Find does not see. Activating it wakes and
    // enables it on the spot, without a frame.
    Node::Roots().back()->SetActive(true);
    EXPECT_THAT(Told(), ElementsAre("inactive wake", "inactive enable"));
}

TEST_F(Lifecycle, AFrameRunsItsStagesInOrder) {
    struct Stages : System {
        void Simulate(float) override { story.emplace_back("simulate"); }
        void DeliverReports() override { story.emplace_back("reports"); }
        void RoutePointers() override { story.emplace_back("pointers"); }
        void RunTweens() override { story.emplace_back("tweens"); }
    };
    World::Use<Stages>();
    Probe& probe = AddProbe("a");
    probe.tellsTicks = true;
    probe.CallAfter("call", 0, [] { story.emplace_back("call"); });
    // Destroy only marks the node: the drawing still happens before the probe is disabled and
    // destroyed.
    probe.on["late"] = [&] { probe.node().Destroy(); };
    Told();
    // The frame is long enough for one fixed step, so each stage shows exactly once.
    world.RunFrame(0.02f, [] { story.emplace_back("draw"); });
    EXPECT_THAT(Told(), ElementsAre("a start", "a fixed", "simulate", "reports", "pointers", "a update", "call",
                                    "tweens", "a late", "draw", "a disable", "a destroy"));
}

TEST_F(Lifecycle, WhatAFixedCallbackSwitchesOnGetsItsOwnBeforeTheSimulation) {
    Probe& pooled = AddProbe("pooled");
    Probe& spawner = AddProbe("spawner");
    Settle();
    pooled.node().SetActive(false);
    int fixedCalls = 0;
    pooled.on["fixed"] = [&] { ++fixedCalls; };
    // pooled was added before spawner, so a single pass over the components would already have
    // gone by it. The expected 2 is one call for pooled and one for the new node, both within this
    // step.
    spawner.on["fixed"] = [&] {
        pooled.node().SetActive(true);
        AddProbe("new").on["fixed"] = [&] { ++fixedCalls; };
    };
    world.RunFrame(0.02f);
    EXPECT_EQ(fixedCalls, 2);
}

TEST_F(Lifecycle, DestructionCollectsTheChildrenAtTheEndOfTheFrame) {
    Node& room = AddProbe("room").node();
    const Ref<Node> stays = AddProbe("stays", &room).node();
    const Ref<Node> leaves = AddProbe("leaves", &room).node();
    // The node is switched off before it gets its probe, so the probe never wakes and later has no
    // disable or destroy to tell.
    AddProbe("asleep", &room.AddChild("off").SetActive(false));
    Told();
    room.Destroy();
    // The children are gathered when the frame ends, not when Destroy is called, so a child moved
    // away in between survives. It even gets its start, which the doomed nodes do not.
    leaves->SetParent(nullptr);
    world.RunFrame();
    EXPECT_THAT(Told(), ElementsAre("leaves start", "room disable", "stays disable", "room destroy", "stays destroy"));
    EXPECT_FALSE(stays);
    EXPECT_THROW(stays->Name(), std::logic_error);
    // Only the node that left is still counted.
    EXPECT_EQ(world.NodeCount(), 1);
}

TEST_F(Lifecycle, ACallbackMayDestroyItselfAndOthersAtOnce) {
    Probe& first = AddProbe("first");
    Probe& second = AddProbe("second");
    Probe& third = AddProbe("third", &second.node());
    Settle();
    second.tellsTicks = true;
    // second is the parent of third, so this destroys the parent from inside the destruction of
    // its child. The story nests accordingly: third is disabled, second goes completely, then
    // third finishes, and nothing is told twice.
    third.on["disable"] = [&] { second.node().DestroyNow(); };
    first.on["update"] = [&] {
        first.node().DestroyNow();
        third.node().DestroyNow();
    };
    // Too short for a fixed step, which second would otherwise tell. It has no update either,
    // because first destroys it before its turn.
    world.RunFrame(0.001f);
    EXPECT_THAT(Told(), ElementsAre("first disable", "first destroy", "third disable", "second disable",
                                    "second destroy", "third destroy"));
    EXPECT_EQ(world.NodeCount(), 0);
}

TEST_F(Lifecycle, TimedDestructionCountsScaledTime) {
    const Ref<Node> node = Node::Create("node");
    node->DestroyAfter(1);
    Time::SetScale(0.5f);
    // At half speed this is 0.95 scaled seconds, just short of 1; the next 0.2 bring it to 1.05.
    world.RunFor(1.9f);
    EXPECT_TRUE(node);
    world.RunFor(0.2f);
    EXPECT_FALSE(node);
}

TEST_F(Lifecycle, AnExceptionIsReportedWithItsNodeAndTheFrameGoesOn) {
    AddProbe("faulty").on["start"] = [] { Ref<Node>()->Destroy(); };
    AddProbe("next");
    // Errors are still collected for Take while the log is switched off.
    Log::SetEnabled(false);
    Told();
    world.RunFrame();
    EXPECT_THAT(Told(), ElementsAre("faulty start", "next start"));
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("on faulty: a Ref<Node> was used while absent")));
}

TEST_F(Lifecycle, TheLastSceneRequestWinsAndTheOldSceneGoesFirst) {
    Scenes::Register("One", [] { AddProbe("one"); });
    Scenes::Register("Two", [] { AddProbe("two"); });
    Probe& old = AddProbe("old");
    Node& kept = Node::Create("kept");
    kept.KeepAcrossScenes();
    // Keeping works for roots only, so this child goes down with its parent.
    old.node().AddChild("not a root").KeepAcrossScenes();
    Settle();
    // A node made while the old scene is being torn down belongs to that scene and must not turn
    // up among the roots afterwards.
    old.on["destroy"] = [] { Node::Create("made while unloading"); };
    old.on["update"] = [] {
        Scenes::Load("One");
        // Scenes are numbered from zero in the order of registration, so this asks for Two and
        // replaces the request for One. The unknown name after it only raises an error and leaves
        // the request standing.
        Scenes::Load(1);
        Scenes::Load("Nowhere");
        EXPECT_NE(Node::Find("old"), nullptr);
    };
    world.RunFrame();
    EXPECT_THAT(Told(), ElementsAre("old disable", "old destroy", "two wake", "two enable"));
    EXPECT_EQ(Scenes::CurrentName(), "Two");
    EXPECT_THAT(Node::Roots(), ElementsAre(&kept, Node::Find("two")));
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("Nowhere")));
}

TEST(Quitting, TheNoticeComesBeforeAnythingIsDestroyed) {
    {
        // A World of its own instead of the fixture's, because the test has to look at the story
        // after the World has ended.
        const World world;
        AddProbe("a");
        AddProbe("b").node().KeepAcrossScenes();
        Told();
    }
    EXPECT_THAT(Told(), ElementsAre("a quit", "b quit", "a disable", "b disable", "a destroy", "b destroy"));
}

// A second base beside Component, so that a reference can point at a component through a type that
// is not itself a component.
struct Marker {
    virtual ~Marker() = default;
};

struct Links : Component, Marker {
    std::vector<Ref<Node>> nodes;
    Ref<Marker> self;
    Event<> event;
    Transient<int> scratch;
    Vec3 wokeAt;

    // Records the position at waking, which shows whether a placement was applied before or after
    // it.
    void Awake() override { wokeAt = node().Position(); }
};

TEST_F(Lifecycle, ACopyRemapsInnerReferencesAndTakesNoSubscriptions) {
    Node& outside = Node::Create("outside");
    Node& original = Node::CreateOriginal("thing");
    Links& links = original.Add<Links>();
    // One reference into the copied tree and one out of it: the copy has to redirect the first to
    // its own child and leave the second alone.
    links.nodes = {original.AddChild("inner"), outside};
    links.self = links;
    links.event.Subscribe(outside, [] {});
    *links.scratch = 5;

    Node& copy = original.Copy({.parent = &outside, .position = Vec3{1, 2, 3}});
    Links& twin = copy.Need<Links>();
    EXPECT_EQ(copy.Path(), "outside/thing(Clone)");
    EXPECT_EQ(twin.nodes[0].Get(), &copy.Child("inner"));
    EXPECT_EQ(twin.nodes[1].Get(), &outside);
    EXPECT_EQ(twin.self.Get(), &twin);
    EXPECT_FALSE(twin.event.HasListeners());
    EXPECT_EQ(*twin.scratch, 0);
    EXPECT_EQ(twin.wokeAt, (Vec3{1, 2, 3}));
    // A node made with CreateOriginal stays asleep and serves only as a pattern, while its copy
    // wakes.
    EXPECT_FALSE(links.IsAwake());
}

TEST_F(Lifecycle, ATemplateIsPlacedBeforeItWakes) {
    Templates::Register("game/Ball", [](Node& root) { root.Add<Links>(); });
    // The path is found although its case differs, and the new node is named after the last part
    // of the path.
    Node& ball = Templates::Instantiate("Game/Ball", {.position = Vec3{0, 4, 0}});
    EXPECT_EQ(ball.Name(), "Ball(Clone)");
    EXPECT_EQ(ball.Need<Links>().wokeAt.y, 4);
    EXPECT_THROW(Templates::Instantiate("game/Cube"), std::logic_error);
}

TEST_F(Lifecycle, AnEventIsRaisedOverASnapshotAndSkipsDeadOwners) {
    Event<int> event;
    Node& first = Node::Create("first");
    Node& leaver = Node::Create("leaver");
    Node& victim = Node::Create("victim");
    std::vector<int> heard;
    // During the first raise leaver is still called, as it was subscribed when the raise began,
    // but victim is skipped because its owner is dead. The new handler waits for the second raise,
    // which gives 1 and then -2. Unsubscribing goes by owner, so it has to come before the new
    // subscription or it would remove that as well.
    event.Subscribe(first, [&](int) {
        event.Unsubscribe(first);
        event.Unsubscribe(leaver);
        victim.DestroyNow();
        event.Subscribe(first, [&](int value) { heard.push_back(-value); });
    });
    event.Subscribe(leaver, [&](int value) { heard.push_back(value); });
    event.Subscribe(victim, [&](int) { ADD_FAILURE(); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(1, -2));
}

}  // namespace
