/*
 * Covers coroutines and delayed calls that belong to a component: when each kind of wait ends,
 * what stops them, and what happens to them when their component or node goes away. An Actor
 * starts its routines, these note their steps with the frame number, and the tests compare the
 * diary after running a number of frames. A routine runs at once up to its first wait when it is
 * started, so entries can carry the frame of the start.
 */
#include <gmock/gmock.h>

#include "engine/core/world.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Writes what it does, and in which frame, into its diary.
class Actor : public Component {
public:
    std::vector<std::string> diary;
    RoutineHandle own;

    // The number after the @ is the frame, so "real@6" means that the step ran in the sixth frame.
    void Note(std::string_view what) { diary.push_back(fmt::format("{}@{}", what, Time::Frame())); }

    template <class Wait>
    Routine After(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

    // Notes before it waits, so a routine started before the first frame already has an entry at
    // frame 0.
    Routine Tick(std::string what) {
        while (true) {
            Note(what);
            co_await NextFrame{};
        }
    }

    Routine Interrupted(std::function<void(Actor&)> interrupt) {
        const std::string local(100, 'x');  // on the heap: the sanitizer sees it if the frame is freed too soon
        co_await NextFrame{};
        // The action ends the routine from within. The code up to the next wait still runs and
        // needs the local text, but the last note must never appear.
        interrupt(*this);
        Note(local.substr(0, 1));
        co_await NextFrame{};
        Note("too far");
    }

    Routine Throw() {
        co_await NextFrame{};
        throw std::runtime_error("broken");
    }

    // Waits in three ways: on a nested routine, on the handle of one that runs by itself, and on
    // one that throws. The exception passes up through this routine, so its last line is not
    // reached.
    Routine Outer() {
        co_await After(NextFrame{}, "inner");
        Note("outer");
        const RoutineHandle other = StartRoutine(After(Seconds(2 * Time::kFrame), "other"));
        co_await other;
        Note("joined");
        co_await Throw();
        Note("too far");
    }

    // The second wait begins at the very end of a frame, where it could wrongly finish in the same
    // one.
    Routine TwoFrameEnds() {
        co_await After(EndOfFrame{}, "end");
        co_await After(EndOfFrame{}, "end");
    }
};

// A job that is finished when the test says so; the waiting routine asks it through IsDone.
struct Switch : Job {
    bool done = false;
    bool IsDone() override { return done; }
};

class Routines : public testing::Test {
protected:
    // Counts in frames, so that the tests can name the exact frame of each entry.
    void Run(int frames) { world.RunFor(frames * Time::kFrame); }

    World world;
    // Declared after the world, which has to exist before a node can be created in it.
    Actor& actor = Node::Create("Actor").Add<Actor>();
};

using DelayedCalls = Routines;

TEST_F(Routines, EachWaitEndsInItsFrame) {
    Time::SetScale(0.5f);
    const auto job = std::make_shared<Switch>();
    actor.StartRoutine(actor.After(Seconds(0.1f), "scaled"));
    actor.StartRoutine(actor.After(RealSeconds(0.1f), "real"));
    actor.StartRoutine(actor.After(Seconds(0), "none"));
    actor.StartRoutine(actor.After(job, "job"));
    Run(20);
    job->done = true;
    Run(1);
    // A tenth of a second is 6 frames of real time and 12 at half speed. A wait of zero still
    // lasts to the next frame, and the job set after frame 20 is noticed in frame 21.
    EXPECT_THAT(actor.diary, ElementsAre("none@1", "real@6", "scaled@12", "job@21"));
}

TEST_F(Routines, OnlyScaledWaitsStandStillAtTimeScaleZero) {
    Time::SetScale(0);
    actor.StartRoutine(actor.After(Seconds(0.01f), "scaled"));
    actor.StartRoutine(actor.After(EndOfFrame{}, "end"));
    actor.StartRoutine(actor.After(NextFrame{}, "frame"));
    actor.StartRoutine(actor.After(RealSeconds(0.05f), "real"));
    Run(30);
    // The end of the frame comes after the routines that wait for a frame, though the one waiting
    // for the end was started first. The scaled wait is still open after 30 frames.
    EXPECT_THAT(actor.diary, ElementsAre("frame@1", "end@1", "real@3"));
}

TEST_F(Routines, AnEndOfFrameWaitBegunAtTheEndLastsToTheNext) {
    // A delay of 0 runs the call inside frame 1, so the first wait ends at the end of that same
    // frame.
    actor.CallAfter("begin", 0, [&] { actor.StartRoutine(actor.TwoFrameEnds()); });
    Run(3);
    EXPECT_THAT(actor.diary, ElementsAre("end@1", "end@2"));
}

TEST_F(Routines, OneStoppedFromInsideRunsOnToItsNextWait) {
    const std::map<std::string, std::function<void(Actor&)>> ways = {
        {"handle", [](Actor& self) { self.own.Stop(); }},
        {"name", [](Actor& self) { self.StopRoutine("own"); }},
        {"all", [](Actor& self) { self.StopAllRoutines(); }},
        {"off and on", [](Actor& self) { self.node().SetActive(false).SetActive(true); }},
    };
    for (const auto& [way, stop] : ways) {
        actor.diary.clear();
        // The interruption comes a frame after the start, so the handle is already stored when the
        // action uses it.
        actor.own = actor.StartRoutine(actor.Interrupted(stop), "own");
        Run(3);
        EXPECT_THAT(actor.diary, ElementsAre(testing::StartsWith("x@"))) << way;
        EXPECT_FALSE(actor.own.IsRunning()) << way;
    }
}

TEST_F(Routines, OneMayDestroyItsOwnNode) {
    // The handle is kept by the test, because the actor and its own member are gone after the
    // destruction.
    const RoutineHandle handle = actor.StartRoutine(actor.Interrupted([](Actor& self) { self.node().DestroyNow(); }));
    Run(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(world.NodeCount(), 0);
}

TEST_F(Routines, ANameOrAStaleHandleStopsNoOtherRoutine) {
    // A second component on the same node, to show that a name counts only within the component
    // that started the routine.
    Actor& neighbour = actor.node().Add<Actor>();
    const RoutineHandle stale = actor.StartRoutine(actor.After(NextFrame{}, "once"));
    Run(2);
    actor.StartRoutine(actor.Tick("a"), "tick");
    actor.StartRoutine(actor.Tick("b"), "tick");
    actor.StartRoutine(actor.Tick("c"), "other");
    const RoutineHandle namesake = neighbour.StartRoutine(neighbour.Tick("n"), "tick");
    stale.Stop();
    RoutineHandle{}.Stop();
    // Stops both routines of that name, so only c writes in frame 3. The stale handle and the
    // empty one before it have no effect.
    actor.StopRoutine("tick");
    Run(1);
    EXPECT_THAT(actor.diary, ElementsAre("once@1", "a@2", "b@2", "c@2", "c@3"));
    EXPECT_TRUE(namesake.IsRunning());
}

TEST_F(Routines, ACopyOfAComponentCannotStopTheOriginalsRoutine) {
    actor.own = actor.StartRoutine(actor.Tick("tick"));
    // The copy carries over the handle's field but no power over the routine it came from.
    actor.node().Copy().Need<Actor>().own.Stop();
    EXPECT_TRUE(actor.own.IsRunning());
}

TEST_F(Routines, DisablingKeepsThemAndDeactivatingEndsThem) {
    Node& parent = Node::Create("Parent");
    actor.node().SetParent(&parent);
    actor.StartRoutine(actor.Tick("tick"));
    actor.SetEnabled(false);
    Run(1);
    parent.SetActive(false);
    // On an inactive node the routine does not run even its first step, so "inactive" never
    // reaches the diary.
    EXPECT_FALSE(actor.StartRoutine(actor.Tick("inactive")).IsRunning());
    parent.SetActive(true);
    Run(2);
    // The entry at frame 1 was made while the component was disabled. After the node is active
    // again nothing resumes.
    EXPECT_THAT(actor.diary, ElementsAre("tick@0", "tick@1"));
}

TEST_F(Routines, TheyNestAndAnExceptionEndsOnlyItsOwnChain) {
    const RoutineHandle outer = actor.StartRoutine(actor.Outer());
    actor.StartRoutine(actor.After(Seconds(8 * Time::kFrame), "bystander"));
    Run(8);
    // The outer routine goes on in the same frame as the nested one that ends, but a frame later
    // when it waits on a handle: other ends in 3, joined follows in 4. The bystander outlasts the
    // exception.
    EXPECT_THAT(actor.diary, ElementsAre("inner@1", "outer@1", "other@3", "joined@4", "bystander@8"));
    EXPECT_FALSE(outer.IsRunning());
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("on Actor: broken")));
}

TEST_F(DelayedCalls, TheyCountScaledTimeOnInactiveNodesTooAndDieWithTheirComponent) {
    int calls = 0;
    actor.node().SetActive(false);
    Time::SetScale(2);
    actor.CallEvery("count", 1, 0.5f, [&] { ++calls; });
    // At double speed the first call is due after half a real second, which is frame 30. By frame
    // 60 two scaled seconds have passed, with calls at 1, 1.5 and 2.
    Run(29);
    EXPECT_EQ(calls, 0);
    Run(31);
    EXPECT_EQ(calls, 3);
    actor.Destroy();
    Run(60);
    EXPECT_EQ(calls, 3);
}

TEST_F(DelayedCalls, OneMayCancelItselfAndBookAnother) {
    actor.CallAfter("kept", 0.1f, [&] { actor.Note("kept"); });
    // The interval is far shorter than a frame, yet the call comes only once per frame.
    actor.CallEvery("again", 0, 0.001f, [&] {
        actor.Note("again");
        if (Time::Frame() < 2) return;
        actor.CancelCall("again");
        // Booked during frame 2, it runs in frame 3 and not in the same frame. While it runs it no
        // longer counts as pending, so it notes "last".
        actor.CallAfter("again", 0, [&] { actor.Note(actor.IsCallPending("again") ? "pending" : "last"); });
    });
    Run(10);
    EXPECT_THAT(actor.diary, ElementsAre("again@1", "again@2", "last@3", "kept@6"));
}

}  // namespace
