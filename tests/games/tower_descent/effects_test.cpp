/*
 * Steps a node's effect queue and the ball's fire meter through time by hand and checks when they
 * end, what they leave behind and how they treat odd input. The effect tests stand on a bare World
 * without an app: they queue effects on a node, run counted frames and read the node or its label
 * between them. The meter test runs no frames, so the seconds given to Drain are all the time that
 * passes for it.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "games/tower_descent/fx/effect.h"
#include "games/tower_descent/play/ball.h"

namespace {

using namespace tower_descent;

class Queue : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame();
    }

    World world;
    // Members are initialised in this order: the node is made once the world stands, and the queue
    // is added to that node, so the three must not be reordered.
    Node& node = Node::Create("Thing");
    EffectProc& fx = node.Add<EffectProc>();
};

TEST_F(Queue, ACountUpShowsRisingNumbersAndEndsExactly) {
    auto& text = node.Add<ui::Text>();
    fx.Add<FxScore>(0, 57, 0.4f);
    std::vector<int> shown;
    // Thirty frames have to outlast the 0.4 s count, so the last reading is the end value, while
    // the fourth is still on the way.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // stoi throws on text that does not start with a number, so a label left blank on some
        // frame fails the test here.
        shown.push_back(std::stoi(text.Value()));
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_GT(shown[3], 0);
    EXPECT_LT(shown[3], 57);
    EXPECT_EQ(shown.back(), 57);
    EXPECT_FALSE(fx.HasEffects());
}

TEST_F(Queue, EffectsRunInTurnUnlessOneLetsTheNextRunAlongside) {
    fx.Add<FxScale>(Vec3(1), Vec3(2), 0.1f);
    fx.Add<FxScale>(Vec3(2), Vec3(1), 0.15f);
    const float start = Time::Now();
    while (fx.Count() == 2) Frames(1);
    // The first one's last step reached its end, and the second began from there in the same frame.
    EXPECT_NEAR(Time::Now() - start, 0.1f, Time::kFrame * 1.5f);
    EXPECT_NEAR(node.LocalScale().x, 2, 0.05f);
    while (fx.HasEffects()) Frames(1);
    // Measured from the same start as above: 0.1 s and 0.15 s add up to 0.25 s, so the handover
    // between the two may not cost a frame of its own beyond the tolerance.
    EXPECT_NEAR(Time::Now() - start, 0.25f, Time::kFrame * 1.5f);
    EXPECT_EQ(node.LocalScale(), Vec3(1));

    Node& child = node.AddChild("Child");
    // The last argument lets the move behind it run at the same time. After 4 frames the 0.05 s
    // move has landed while the 0.1 s switch is still waiting; 4 more frames take the switch past
    // its end.
    fx.Add<FxTurnActive>(false, 0.1f, true).SetTargetObjName("Child");
    fx.Add<FxMove>(Vec3{1, 0, 0}, 0.05f);
    Frames(4);
    EXPECT_TRUE(child.Active()) << "only at its last step";
    EXPECT_NEAR(node.LocalPosition().x, 1, 1e-4f) << "alongside";
    Frames(4);
    EXPECT_FALSE(child.Active());
}

TEST_F(Queue, OddDurationsAndMissingTargetsDoNoHarm) {
    struct Case {
        float time;
        float coefficient;
    };
    // Read before any update. A duration of 0 already counts as complete, so it gives 1; a
    // negative one gives 0, like an ordinary effect that has not begun.
    for (const Case& c : {Case{0, 1}, Case{-1, 0}, Case{0.5f, 0}}) {
        FxScale scale(Vec3(1), Vec3(3), c.time);
        EXPECT_EQ(scale.GetCoeff(), c.coefficient) << c.time;
    }
    fx.Add<FxScale>(Vec3(1), Vec3(3), 0);
    Frames(1);
    EXPECT_EQ(node.LocalScale(), Vec3(3)) << "a move of no length lands at once";

    FxMove lost(Vec3{1, 0, 0}, 1);
    lost.SetTargetObj(node);
    // The name is set after the object and matches nothing. The target then becomes null instead
    // of falling back to the object set before, and Update must leave that object where it is.
    lost.SetTargetObjName("Nobody");
    EXPECT_EQ(lost.GetTargetObj(), nullptr);
    lost.Update();
    EXPECT_EQ(node.LocalPosition(), Vec3{});

    // Effects whose object goes while they wait still run their time out, touching nothing.
    Node& gone = Node::Create("Gone");
    // The three run one after another, 3 * 0.2 = 0.6 s, and the 40 frames must cover all of it for
    // the queue to be empty at the end.
    fx.Add<FxMoveRigidTo>(Vec3{0, 5, 0}, 0.2f).SetTargetObj(gone);
    fx.Add<FxOpacity>(0, 1, 0.2f).SetTargetObj(gone);
    fx.Add<FxMove>(Vec3{1, 0, 0}, 0.2f).SetTargetObj(gone);
    gone.Destroy();
    Frames(40);
    EXPECT_EQ(fx.BackEffect(), nullptr);
    EXPECT_EQ(node.LocalPosition(), Vec3{});
}

TEST(FireMeter, ChargesFromTheSixthSmashBurnsForTwoSecondsAndStartsAfresh) {
    World world;
    auto& meter = Node::Create("Game").Add<FireBallProc>();
    for (int i = 0; i < 5; ++i) meter.onKillBrick();
    meter.Drain(10);
    EXPECT_EQ(meter.GetFill(), 0) << "the first five smashes never time out";
    EXPECT_FALSE(meter.IsAccFire());

    // The five earlier smashes still count after ten seconds of draining, so this is the sixth. It
    // starts the charge at 0.1, and the next adds 0.05.
    meter.onKillBrick();
    EXPECT_TRUE(meter.IsAccFire());
    EXPECT_FLOAT_EQ(meter.GetFill(), 0.1f);
    meter.onKillBrick();
    EXPECT_FLOAT_EQ(meter.GetFill(), 0.15f);
    // While charging, a quarter of a second takes 0.075, which is 0.3 a second.
    meter.Drain(0.25f);
    EXPECT_NEAR(meter.GetFill(), 0.075f, 1e-5f);

    while (!meter.IsFire()) meter.onKillBrick();
    EXPECT_FALSE(meter.IsAccFire());
    EXPECT_EQ(meter.GetFill(), 1);
    meter.onKillBrick();
    EXPECT_EQ(meter.GetFill(), 1) << "smashes in fire add nothing";
    // In fire the meter loses 0.5 a second, so a full one lasts two seconds. The extra 0.01 s
    // below carries it past empty whatever the rounding.
    meter.Drain(1);
    EXPECT_NEAR(meter.GetFill(), 0.5f, 1e-5f);
    meter.Drain(1.01f);
    EXPECT_FALSE(meter.IsFire());
    EXPECT_EQ(meter.Kills(), 0);
    meter.onKillBrick();
    EXPECT_EQ(meter.GetFill(), 0) << "emptied, it needs five smashes again";
}

}  // namespace
