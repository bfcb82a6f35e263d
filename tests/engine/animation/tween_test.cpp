/*
 * Checks the easing curves, then tweens on a node, sequences of tweens and the components that
 * wrap them. The tests build a tween, run the stage's frames and compare the node with values
 * worked out from start, end and ease. Callbacks append to the stage's story, so one string shows
 * which of them ran, how often and in what order. The aliases give the one fixture a suite name
 * for each subject.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_components.h"
#include "tests/engine/animation/stage.h"

namespace {

using Tweens = Stage;
using Sequences = Stage;
using TweenComponents = Stage;

TEST(Eases, RunFromZeroToOneWithoutJumpsThroughKnownValues) {
    // Relies on OutElastic being the last ease; one added after it would go unchecked.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.02f)
                << ease << " at " << i;
        }
    }
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::InSine, 0.0761f},     {Ease::OutSine, 0.3827f}, {Ease::InOutSine, 0.1464f},  {Ease::OutQuad, 0.4375f},
        {Ease::InOutCubic, 0.0625f}, {Ease::InBack, -0.0641f}, {Ease::InOutBack, -0.0997f}, {Ease::OutBounce, 0.4727f}};
    for (const auto& [ease, value] : atAQuarter)
        EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-3f) << static_cast<int>(ease);
    // The curve's own span of 0 to 4 is stretched over 0 to 1, so 0.5 reads it at its peak, 2.
    EXPECT_FLOAT_EQ(Easing(Curve::Linear({{0, 0}, {2, 1}, {4, 0}})).At(0.5f), 1);
}

TEST_F(Tweens, EaseOutByDefaultAndLandExactlyOnTimeOnAnInactiveNode) {
    node.SetActive(false).SetLocalPosition({1000, 0, 0});
    const Tween tween = Tween::MoveX(node, 0.1f, 0.5f).OnStart(Note("start ")).OnComplete(Note("end"));
    Frames(15);
    // Half the time under the default ease covers three quarters of the way: 1000 - 0.75 * 999.9 =
    // 250.075.
    EXPECT_NEAR(X(), 250.075f, 0.01f);
    Frames(14);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(1);
    // Equality is exact here: adding the whole difference to 1000 in floats would miss 0.1
    // slightly.
    EXPECT_EQ(X(), 0.1f);
    EXPECT_EQ(story, "start end");
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Tweens, ReadTheirStartWhenTheDelayEndsAndPauseInIt) {
    Tween::MoveX(node, 2, 1).Delay(1).SetEase(Ease::Linear).OnStart(Note("start"));
    Run(0.5f);
    Tween::PauseAll(node);
    Run(3);
    EXPECT_EQ(story, "");
    node.SetLocalPosition({10, 0, 0});
    Tween::ResumeAll(node);
    // Half the delay was spent before the pause, so this second holds the other half and then half
    // of the move.
    Run(1);
    EXPECT_NEAR(X(), 6, 1e-3f);  // halfway from where the delay left it, not from where it was made
    Run(0.5f);
    EXPECT_NEAR(X(), 2, 1e-3f);
}

TEST_F(Tweens, Loop) {
    struct Case {
        Loop loop;
        int passes;
        float inSecondPass;
        float afterFourPasses;
    };
    // After 1.25 passes a yoyo is a quarter of the way back, at 0.75, and an incremental tween a
    // quarter beyond its first end, at 1.25. The endless case has to come last, because nothing
    // stops it from going on writing x.
    for (const Case& c : {Case{Loop::Restart, 3, 0.25f, 1},
                          {Loop::Yoyo, 2, 0.75f, 0},
                          {Loop::Yoyo, 3, 0.75f, 1},
                          {Loop::Incremental, 3, 1.25f, 3},
                          {Loop::Incremental, kEndless, 1.25f, 4}}) {
        node.SetLocalPosition({});
        Tween::MoveX(node, 1, 1).SetEase(Ease::Linear).Loops(c.passes, c.loop).OnComplete(Note("."));
        Run(1.25f);
        EXPECT_NEAR(X(), c.inSecondPass, 1e-3f);
        Run(2.75f);
        EXPECT_NEAR(X(), c.afterFourPasses, 1e-3f);
    }
    EXPECT_EQ(story, "....");
}

TEST_F(Tweens, TurnTheWayTheyAreTold) {
    struct Case {
        Turn turn;
        float to;
        float halfway;
        float end;
    };
    // From 10, the shortest way to 350 is 20 degrees back, through 0 to -10, while the whole way
    // passes 180. 790 ends as 70, two turns less, and adding 360 ends where it began.
    for (const Case& c : {Case{Turn::Shortest, 350, 0, -10},
                          {Turn::Whole, 350, 180, 350},
                          {Turn::Whole, 790, 40, 70},
                          {Turn::Additive, 360, 190, 10}}) {
        node.SetLocalEuler({0, 0, 10});
        Tween::LocalRotate(node, {0, 0, c.to}, 1, c.turn).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(node.LocalEuler().z, c.halfway, 0.01f);
        Run(0.5f);
        EXPECT_EQ(node.LocalEuler().z, c.end);
    }
}

TEST_F(Tweens, JumpMoveAtASpeedAndFadeOnlyTheAlpha) {
    Tween::LocalJump(node, {4, 2, 0}, 3, 1);
    Run(0.5f);
    // Halfway, the jump of 3 is at its top, over half of the rise of 2: y = 1 + 3.
    EXPECT_THAT(node.Position(), IsNear(Vec3(2, 4, 0)));
    Run(0.5f);
    Tween::Move(node, {4, 2, 10}, 5).SpeedBased().SetEase(Ease::Linear);
    Run(1);
    EXPECT_THAT(node.Position(), IsNear(Vec3(4, 2, 5)));

    Swatch& swatch = node.Add<Swatch>();
    swatch.SetTint({1, 0, 0, 0.8f});
    Tween::Fade(swatch, 0, 1).Delay(1);
    Run(1);
    EXPECT_NEAR(swatch.Alpha(), 0.8f, 1e-5f);
    Run(1);
    EXPECT_EQ(swatch.Tint(), (Color{1, 0, 0, 0}));
}

TEST_F(Tweens, ShakeOnlyTheirAxesAndComeToRest) {
    Tween::Shake(node, {0.1f, 0, 0}, 1);
    Tween::LocalMoveY(node, 3, 0.5f);
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        widest = std::max(widest, std::abs(X()));
    }
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.04f), testing::Le(0.1f)));
    EXPECT_EQ(node.Position(), Vec3(0, 3, 0));
}

TEST_F(Tweens, OverlappingShakesComeBackToTheFirstRest) {
    // The shakes start 0.1 s apart and last 0.5 s, so the fifth begins while the first still runs.
    // Taking the displaced position for its rest would leave the node off the origin.
    for (int i = 0; i < 5; ++i) {
        Tween::Shake(node, {0.1f, 0.1f, 0}, 0.5f);
        Frames(6);
    }
    Run(1);
    EXPECT_EQ(node.Position(), Vec3(0));
}

TEST_F(Tweens, AreKilledWithoutCompletionByHandleIdOrTarget) {
    Node& other = Node::Create("Other");
    Node& doomed = Node::Create("Doomed");
    const auto noted = [this](const Tween& tween) { return tween.OnStart(Note("!")).OnComplete(Note("!")); };
    noted(Tween::MoveX(node, 1, 0.1f)).Kill();
    noted(Tween::MoveX(node, 1, 0.1f)).Id("Stack");
    noted(Tween::MoveX(node, 1, 0.1f)).Id(1);
    noted(Tween::MoveX(other, 1, 0.1f));
    noted(Tween::MoveX(doomed, 1, 0.1f));
    // The string "1" and the number 1 are different ids, so this tween survives KillId(1) and
    // moves y. Its callback is tied to doomed and goes with that node.
    Tween::LocalMoveY(node, 1, 0.1f).Id("1").OnComplete(doomed, Note("!"));
    Tween::KillId("Stack");
    Tween::KillId(1);
    Tween::KillAll(other);
    doomed.DestroyNow();
    Run(1);
    EXPECT_EQ(story, "");
    EXPECT_EQ(node.Position(), Vec3(0, 1, 0));
    EXPECT_EQ(other.Position(), Vec3());
}

TEST_F(Tweens, BearWhateverTheirCallbacksDo) {
    Node& victim = Node::Create("Victim");
    Tween::MoveX(victim, 1, 1).OnStart([&] { victim.DestroyNow(); }).OnUpdate(Note("!"));
    // Completes before the x tween made after it, which it kills uncompleted. Starting a hundred
    // tweens and throwing from inside a callback must not upset the update that is calling it.
    Tween::LocalMoveY(node, 1, 0).OnComplete([this] {
        Tween::KillAll(node);
        for (int i = 0; i < 100; ++i) Tween::LocalMoveZ(node, 5, 0.1f);
        throw std::runtime_error("in a callback");
    });
    Tween::MoveX(node, 1, 0).OnComplete(Note("!"));
    Tween::Progress(Node::Create("Faulty"), 1, [](float) { throw std::runtime_error("in a setter"); });
    Run(1);
    EXPECT_EQ(story, "");
    EXPECT_EQ(node.Position(), Vec3(0, 1, 5));
    EXPECT_EQ(Errors::Take().size(), 2u);
}

TEST_F(Tweens, StandStillAtTimeScaleZeroUnlessUnscaled) {
    Time::SetScale(0);
    Tween::MoveX(node, 1, 0.1f);
    Tween::LocalMoveY(node, 1, 0.1f).Unscaled();
    Run(1);
    EXPECT_EQ(node.Position(), Vec3(0, 1, 0));
}

TEST_F(Tweens, AreRestartedAndNotSharedWithCopies) {
    struct Sign : Component {
        Tween hide;
    };
    const Tween hide = node.Add<Sign>().hide = Tween::MoveX(node, 1, 0.5f).OnComplete(Note("."));
    Run(0.25f);
    node.SetLocalPosition({7, 0, 0});
    // Restarting goes back at once to the start read first, 0, and not to the 7 set since.
    hide.Restart();
    EXPECT_EQ(X(), 0);
    // The copied component's handle does not lead to the original's tween, so this kill leaves it
    // running.
    node.Copy().Need<Sign>().hide.Kill();
    Run(1);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(story, ".");
}

TEST_F(Sequences, PlayTheirStepsInOrderAtAnyFrameLength) {
    // The steps end at 0.1, 0.15, 0.22 and 0.25 s. Short frames spread them over 16 updates; the
    // longest frame, a third of a second, must play them all in one.
    for (const float frame : {Time::kFrame, Time::kLongestFrame}) {
        story.clear();
        node.SetLocalPosition({});
        Sequence(node)
            .Append(Tween::MoveX(node, 1, 0.1f).OnComplete(Note("a")))
            .Join(Tween::LocalMoveY(node, 1, 0.15f).OnComplete(Note("b")))
            .Wait(0.07f)
            .Call(Note("c"))
            .Append(Tween::MoveX(node, 3, 0.03f))
            .OnComplete(Note("d"));
        for (float time = 0; time < 0.26f; time += frame) world.RunFrame(frame);
        EXPECT_EQ(story, "abcd");
        EXPECT_EQ(node.Position(), Vec3(3, 1, 0));
    }
}

TEST_F(Sequences, LoopAsAWhole) {
    const auto outAndOn = [this] {
        node.SetLocalPosition({});
        return Sequence(node)
            .Append(Tween::MoveX(node, 1, 1).SetEase(Ease::Linear))
            .Append(Tween::MoveX(node, 5, 1).SetEase(Ease::Linear))
            .Call(Note("."));
    };
    outAndOn().Loops(2);
    Run(2.5f);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    Run(1.5f);
    EXPECT_EQ(story, "..");

    outAndOn().Yoyo();
    Run(2.5f);
    EXPECT_NEAR(X(), 3, 1e-3f);
    Run(1.5f);
    EXPECT_EQ(X(), 0);
    // Only one dot is added: the call runs on the way out and not on the way back.
    EXPECT_EQ(story, "...");
}

TEST_F(Sequences, HoldEndlessStepsOutliveAStepsTargetAndKillTheirSteps) {
    Node& doomed = Node::Create("Doomed");
    const Tween wobble = Tween::MoveX(node, 1, 1).SetEase(Ease::Linear).Loops(2147483647, Loop::Yoyo);
    const Sequence sequence = Sequence(Node::Create("Owner")).Join(Tween::Scale(doomed, 0, 1)).Join(wobble);
    doomed.Destroy();
    Run(3.25f);
    // The fourth pass runs backwards, so a quarter of the way into it x is 0.75.
    EXPECT_NEAR(X(), 0.75f, 1e-3f);
    sequence.Kill();
    Run(0.5f);
    EXPECT_NEAR(X(), 0.75f, 1e-3f);
    EXPECT_FALSE(wobble.IsAlive());
}

TEST_F(TweenComponents, PlayOnlyWhileRunningThenDisableThemselvesAndReverse) {
    TweenComponent& tween = node.Add<PositionTween>(Vec3(2, 0, 0), Vec3(4, 0, 0), 1).Delay(0.5f);
    Run(0.25f);
    EXPECT_EQ(X(), 2);
    Run(0.75f);
    node.SetActive(false);
    Run(1);
    // The second spent inactive does not count: 0.5 s of delay and 0.5 s of play give 3.
    EXPECT_NEAR(X(), 3, 1e-3f);
    node.SetActive(true);
    Run(0.5f);
    EXPECT_EQ(X(), 4);
    EXPECT_FALSE(tween.Enabled());

    tween.PlayReverse();
    Run(0.75f);
    // The delay is not waited for again: 0.75 s back from 4 at 2 units a second gives 2.5.
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
    Run(0.3f);
    EXPECT_EQ(X(), 2);
    EXPECT_FALSE(tween.Enabled());
}

TEST_F(TweenComponents, AreResetAtOnceAndCopiedFresh) {
    Swatch& swatch = node.Add<Swatch>();
    TweenComponent& tween = node.Add<AlphaTween>(0, 1, 1).Forever(Loop::Yoyo);
    Run(1.25f);
    const Node& copy = node.Copy();
    Run(0.25f);
    EXPECT_NEAR(swatch.Alpha(), 0.5f, 1e-3f);
    // The copy starts from 0 instead of taking over the original's 1.25 s.
    EXPECT_NEAR(copy.Need<Swatch>().Alpha(), 0.25f, 1e-3f);
    tween.ResetToBeginning();
    EXPECT_EQ(swatch.Alpha(), 0);
}

}  // namespace
