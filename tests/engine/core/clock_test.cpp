#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace {

struct Marked : Component {};

TEST(Clocks, AFrameCountsAtMostAThirdOfASecondAndTheWallClockFollowsTheFrames) {
    World world;
    Time::SetWall(1000);
    Time::SetScale(0.5f);
    world.RunFrame(2);
    EXPECT_EQ(Time::UnscaledDelta(), Time::kLongestFrame);
    EXPECT_EQ(Time::Delta(), Time::kLongestFrame * 0.5f);
    world.RunFrame();
    EXPECT_DOUBLE_EQ(Time::Wall(), 1000 + 2 + double{Time::kFrame});
}

TEST(Clocks, TheTimeScaleAndTheFixedStepOutliveAScene) {
    World world;
    Scenes::Register("Next", [] { Node::Create("next"); });
    Time::SetScale(0.25f);
    Time::SetFixedStep(0.005f);
    Scenes::Load("Next");
    world.RunFor(0.1f);
    ASSERT_EQ(Scenes::CurrentName(), "Next");
    EXPECT_EQ(Time::Scale(), 0.25f);
    EXPECT_EQ(Time::FixedStep(), 0.005f);
}

TEST(Searching, TheSceneShowsOnlyActiveNodesButAPathBelowANodeSeesAll) {
    World world;
    Node& room = Node::Create("Room");
    Node& cupboard = room.AddChild("Cupboard").SetActive(false);
    Node& cup = cupboard.AddChild("Cup");
    cup.SetTag("Prize");
    cup.Add<Marked>();

    EXPECT_EQ(Node::Find("Room/Cupboard"), nullptr);
    EXPECT_EQ(Node::Find("Cup"), nullptr);
    EXPECT_EQ(Node::FindWithTag("Prize"), nullptr);
    EXPECT_EQ(Node::FindComponent<Marked>(), nullptr);
    EXPECT_EQ(room.FindChild("Cupboard/Cup"), &cup);
    EXPECT_EQ(room.FindDescendant("Cup"), &cup);

    cupboard.SetActive(true);
    EXPECT_EQ(Node::Find("Room/Cupboard/Cup"), &cup);
    EXPECT_EQ(Node::FindWithTag("Prize"), &cup);
    EXPECT_EQ(Node::FindComponent<Marked>(), &cup.Need<Marked>());
}

}  // namespace
