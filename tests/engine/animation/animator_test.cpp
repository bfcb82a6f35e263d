/*
 * Checks the animator's state machine by stepping it through short clips and reading the pose, the
 * state name and the order of callbacks. `Slide` turns elapsed time into x, so `X()` shows how far
 * a state has played, and `Cue` writes words into `story` in the order in which events fire. An
 * animator starts in the first state added to it, which the tests rely on instead of calling
 * `Play` first. `Run` and `Frames` let the world go on, while `Advance` steps one animator
 * directly.
 */
#include "engine/animation/animator.h"

#include "tests/engine/animation/stage.h"

namespace {

class Animators : public Stage {
protected:
    /// Moves x from 0 to 1 in a second.
    static AnimationClip Slide() { return AnimationClip().Position("", {{0, {}}, {1, {1, 0, 0}}}); }
    std::function<void(Node&)> Cue(std::string word) {
        return [note = Note(std::move(word))](Node&) { note(); };
    }

    Animator& animator = node.Add<Animator>();
};

struct Lamp : Component {
    void Ring() { ++rings; }

    float glow = 0;
    bool lit = false;
    int rings = 0;
};

/// Sets "jiggle" after so many updates.
struct Fidget : StateBehaviour {
    void OnStateEnter(Animator&) override { left = patience; }
    void OnStateUpdate(Animator& animator) override {
        // Ten updates bring `left` from 10 to 0; from there the trigger is set again on each
        // update until the state is left.
        if (--left <= 0) animator.SetTrigger("jiggle");
    }
    void OnStateExit(Animator&) override { ++exits; }

    int patience = 10;
    int left = 0;
    int exits = 0;
};

TEST_F(Animators, DriveChildrenAndFieldsOfTheirOwnCopy) {
    node.Add<Lamp>();
    node.AddChild("Arm").AddChild("Hand").Add<Swatch>();
    animator.AddState("Glow", AnimationClip()
                                  .Scale("Arm", {{0, 0}, {1, 2, Ease::InQuad}})
                                  .Alpha("Arm/Hand", {{0.25f, 1}, {0.75f, 0}})
                                  .Field("", &Lamp::glow, {{0, 0}, {1, 8}})
                                  .Field("", &Lamp::lit, {{0, false}, {0.4f, true}, {0.9f, false}})
                                  .Call(0.2f, &Lamp::Ring));
    Run(2);
    const Node& copy = node.Copy();
    // Halfway through the copy's own second: the scale is 2 × 0.5² = 0.5, the alpha is midway
    // between its keys at 0.25 and 0.75, `glow` is 4, and `lit` is on from 0.4 to 0.9. The
    // original, finished by now, keeps its 8 and its single ring.
    Run(0.5f);

    EXPECT_THAT(copy.Child("Arm").LocalScale(), IsNear(Vec3(0.5f)));
    EXPECT_NEAR(copy.Child("Arm/Hand").Need<Swatch>().Alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(copy.Need<Lamp>().glow, 4, 1e-3f);
    EXPECT_TRUE(copy.Need<Lamp>().lit);
    EXPECT_EQ(node.Need<Lamp>().glow, 8);
    EXPECT_EQ(node.Need<Lamp>().rings, 1);
    EXPECT_TRUE(animator.IsFinished());
}

TEST_F(Animators, FollowTriggersBoolsAndClipEnds) {
    animator.AddState("Idle").On("use", "Use").When("asleep", true, "Sleep");
    animator.AddState("Use", Slide()).Then("Idle");
    animator.AddState("Sleep").When("asleep", false, "Idle");
    animator.AddState("Hide").EnteredBy("hide");

    animator.SetTrigger("use");
    animator.Advance(0.25f);
    EXPECT_NEAR(X(), 0.25f, 1e-3f);
    animator.SetTrigger("use");
    Run(0.75f);
    EXPECT_EQ(X(), 1);
    Run(0.5f);
    EXPECT_NEAR(X(), 0.5f, 1e-3f) << "the second trigger waited for its turn";

    animator.SetBool("asleep", true);
    Run(1);
    EXPECT_EQ(animator.StateName(), "Sleep");
    animator.SetTrigger("hide");
    animator.ResetTrigger("hide");
    Frames(1);
    EXPECT_EQ(animator.StateName(), "Sleep");
    animator.SetTrigger("hide");
    animator.Advance(0);
    EXPECT_EQ(animator.StateName(), "Hide");
}

TEST_F(Animators, RestartOnlyAFinishedStateAndTakeASignedSpeed) {
    animator.AddState("Hit", Slide()).SpeedFrom("speed");
    Run(0.25f);
    animator.Play("Hit");
    animator.SetFloat("speed", 2);
    Run(0.25f);
    // `Play` did not restart the running state, and the speed counts as 1 until it is set: 0.25 ×
    // 1 + 0.25 × 2 = 0.75.
    EXPECT_NEAR(X(), 0.75f, 1e-3f);
    Run(1);
    animator.Play("Hit");
    Run(0.1f);
    EXPECT_NEAR(X(), 0.2f, 1e-3f);

    animator.Play("Hit", 1);
    animator.SetFloat("speed", -1);
    Run(0.25f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.75f, 1e-3f);
    Run(1);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(animator.IsFinished());
}

TEST_F(Animators, RaiseEachEventOnceForEachPassInEitherDirection) {
    animator.AddState("Loop", Slide().Call(0.5f, Cue("b")).Call(0, Cue("a")).Call(1, Cue("c")).Looping());
    animator.Advance(0);
    animator.Advance(0.5f);
    animator.Advance(1.75f);
    // Events go by time, not by the order they were added: the first step gives a, the second b,
    // and the third runs from 0.5 to 2.25 and gives c a b c a.
    EXPECT_EQ(story, "abcabca");
    story.clear();
    animator.speed = -1;
    animator.Advance(1);
    // Backwards from 0.25: a at 0, then c at 1 after the wrap, then b at 0.5.
    EXPECT_EQ(story, "acb");
    EXPECT_NEAR(X(), 0.25f, 1e-3f);
}

TEST_F(Animators, PauseWhenDisabledAndStartOverWhenDeactivated) {
    animator.AddState("Idle");
    animator.AddState("Use", Slide()).EnteredBy("use");
    animator.SetTrigger("use");
    Run(0.5f);
    animator.SetEnabled(false);
    Run(1);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);

    // Neither this trigger nor the one set while inactive may survive the deactivation, or Use
    // would play after the return.
    animator.SetTrigger("use");
    node.SetActive(false);
    animator.SetTrigger("use");
    animator.SetEnabled(true);
    node.SetActive(true);
    Run(0.5f);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(X(), 0);
}

TEST_F(Animators, RunBehavioursOfWhichACopyHasItsOwn) {
    const Fidget& fidget = animator.AddState("Idle").On("jiggle", "Jiggle").AddBehaviour<Fidget>();
    animator.AddState("Jiggle", Slide());
    const Node& copy = node.Copy();
    Frames(11);
    // With one countdown shared between the two, it would drop twice a frame and Jiggle would come
    // early.
    EXPECT_EQ(animator.StateName(), "Idle");
    Frames(1);
    EXPECT_EQ(animator.StateName(), "Jiggle");
    EXPECT_EQ(copy.Need<Animator>().StateName(), "Jiggle");
    EXPECT_EQ(fidget.exits, 1);
}

TEST_F(Animators, BearBeingAdvancedDeactivatedOrDestroyedFromInside) {
    struct Hider : StateBehaviour {
        void OnStateEnter(Animator& animator) override {
            animator.Advance(0);
            animator.node().SetActive(false);
        }
    };
    animator.AddState("Show", Slide()).Then("Hidden");
    animator.AddState("Hidden").AddBehaviour<Hider>();
    // Both events fall on the same moment, and the first destroys the node, so the second must not
    // run.
    animator.AddState("Die", AnimationClip().Call(0.1f, [](Node& own) { own.DestroyNow(); }).Call(0.1f, Cue("!")));
    Run(1.1f);
    EXPECT_FALSE(node.Active());
    EXPECT_EQ(animator.StateName(), "Show");

    node.SetActive(true);
    animator.Play("Die");
    Run(1);
    EXPECT_EQ(world.NodeCount(), 0);
    EXPECT_EQ(story, "");
}

TEST_F(Animators, ReportAMisspeltPathOrStateOnce) {
    animator.AddState("Idle", AnimationClip().Scale("Nobody", {{0, 1}}));
    Node::Create("Other").Add<Animator>().AddState("Idle").On("go", "Nowhere");
    Frames(5);
    EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("Nobody"), testing::HasSubstr("Nowhere")));
    // An unknown name given to `Play` throws at once instead of being reported.
    EXPECT_THROW(animator.Play("Nothing"), std::invalid_argument);
}

}  // namespace
