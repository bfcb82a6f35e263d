#include <gtest/gtest.h>

#include "framework/VornEditor/component_builder.h"
#include "framework/VornPool/pool.h"
#include "framework/VornTime/vorn_time.h"
#include "framework/VornUtilities/utilities.h"
#include "tests/support/harness/harness.h"

namespace {

using VornPool::Pool;
using VornPool::PoolInstance;

class Piece : public PoolInstance {};
class PiecePool : public Pool<Piece> {};

PiecePool& MakePool(int size) {
    BuildScope scope;
    auto& pool = Node::Create("Pool").Add<PiecePool>();
    Node& model = pool.node().AddChild("Piece").SetActive(false);
    pool.model = model.Add<Piece>();
    pool.size = size;
    return pool;
}

TEST(Pool, ItClonesOnlyWhenEmptyAndHandsOutLastInFirstOut) {
    Harness app;
    PiecePool& pool = MakePool(3);
    app.RunFrames();
    EXPECT_EQ(pool.WaitingCount(), 3);
    std::vector<Piece*> out;
    for (int i = 0; i < 4; ++i) out.push_back(&pool.CreatePoolInstance());
    EXPECT_EQ(pool.size, 4);
    EXPECT_TRUE(out[3]->node().Active());
    out[1]->DestroyPoolInstance();
    out[2]->DestroyPoolInstance();
    EXPECT_EQ(&pool.CreatePoolInstance(), out[2]);
    EXPECT_EQ(&pool.CreatePoolInstance(), out[1]);
    EXPECT_EQ(pool.size, 4);
    // The model is never handed out nor given back.
    pool.model->DestroyPoolInstance();
    EXPECT_FALSE(pool.model->node().Active());
}

TEST(Pool, ListenersThatLeaveDuringTheReturnEventAreCalledOnceAndNeverAgain) {
    Harness app;
    PiecePool& pool = MakePool(1);
    app.RunFrames();
    Piece& piece = pool.CreatePoolInstance();
    Node& holders = Node::Create("Holders");
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        Node& holder = holders.AddChild("Holder");
        piece.onDestroyPoolInstance.Subscribe(holder, [&calls, &piece, &holder] {
            ++calls;
            piece.onDestroyPoolInstance.Unsubscribe(holder);
        });
    }
    Node& gone = holders.AddChild("Gone");
    piece.onDestroyPoolInstance.Subscribe(gone, [&calls] { calls += 100; });
    gone.DestroyNow();
    piece.DestroyPoolInstance();
    EXPECT_EQ(calls, 3);
    pool.CreatePoolInstance().DestroyPoolInstance();
    EXPECT_EQ(calls, 3);
}

TEST(PauseStack, NamedRequestsNestAndTheRealDeltaRunsOnWhilePaused) {
    Harness app;
    app.RunFrames();
    std::vector<bool> events;
    Node& listener = Node::Create("Listener");
    VornTime::VornTime::onPause.Subscribe(listener, [&events](bool paused) { events.push_back(paused); });
    using T = VornTime::VornTime;

    struct Step {
        const char* name;
        bool pause;
        bool stackUp;
        bool pausedAfter;
        std::vector<bool> eventsAfter;
    };
    const Step steps[] = {
        {"A", false, false, false, {}},               // nothing to lift: no event, time untouched
        {"A", true, false, true, {true}},             //
        {"A", true, false, true, {true, true}},       // once on the stack, an event again
        {"A", true, true, true, {true, true, true}},  // stacked: twice on the stack
        {"B", true, false, true, {true, true, true, true}},
        {"A", false, false, true, {true, true, true, true, true}},  // B stays on top
        {"C", false, false, true, {true, true, true, true, true}},  // not there: nothing
        {"B", false, false, true, {true, true, true, true, true, true}},
        {"A", false, false, false, {true, true, true, true, true, true, false}},
    };
    for (const Step& step : steps) {
        T::Pause(step.name, step.pause, step.stackUp);
        EXPECT_EQ(T::Paused(), step.pausedAfter) << step.name << step.pause;
        EXPECT_EQ(events, step.eventsAfter) << step.name << step.pause;
    }
    T::Pause("P", true, false);
    EXPECT_TRUE(T::IsTheCurrentPauseName("P"));
    EXPECT_EQ(Time::Scale(), 0);
    app.SetFrameLength(2);
    app.RunFrames(2);
    EXPECT_FLOAT_EQ(T::DeltaTime(), 0.1f);
    app.SetFrameLength(0.05f);
    app.RunFrames(2);
    EXPECT_NEAR(T::DeltaTime(), 0.05f, 1e-4f);
    T::Pause("P", false, false);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Utilities, AnglesAxesShufflesAndStrippedCopies) {
    using VornUtilities::Angle2DUtility;
    const std::pair<float, float> folded[] = {{190, -170}, {-190, 170}, {540, 180}, {0, 0}, {-90, -90}};
    for (const auto [angle, expected] : folded) {
        EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween180AndMinus180(angle), expected) << angle;
    }
    EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween0AndMinus360(-90), 270);
    EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween0AndMinus360(270), -90);
    EXPECT_FLOAT_EQ(Angle2DUtility::DistanceBetweenAngleSigned(170, -170), -340);
    EXPECT_EQ(VornUtilities::_2DSpaceUtility::GetAxisValue(Vec2{3, 4}, 2), 0);
    EXPECT_EQ(VornUtilities::_2DSpaceUtility::GetComplementaryAxisTypeIndex(-1), 0);

    std::vector<int> items{1, 2, 3};
    int index = 0;
    std::vector<int> dealt;
    for (int i = 0; i < 3; ++i) dealt.push_back(VornUtilities::RandomUtility::NextShuffled(items, index));
    std::ranges::sort(dealt);
    EXPECT_EQ(dealt, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(index, 0);

    Harness app;
    Node& original = Node::Create("Original");
    original.Add<VornEditor::Debug_OnEnable>();
    original.Add<VornEditor::Debug_OnDisable>();
    using Builder = VornEditor::ComponentBuilderUtility;
    Node& copy = Builder::CopyComponents<VornEditor::Debug_OnEnable>("Copy", original);
    EXPECT_TRUE(copy.Get<VornEditor::Debug_OnEnable>());
    EXPECT_FALSE(copy.Get<VornEditor::Debug_OnDisable>());
    Builder::DestroyComponents(original, {}, true, true);
    EXPECT_TRUE(original.Components().empty());
    EXPECT_EQ(Builder::BuildComponent<VornEditor::Debug_OnEnable>().node().Name(), "Debug_OnEnable");
}

}  // namespace
