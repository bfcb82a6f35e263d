/*
 * Checks how frame times, fixed steps and the time scale reach the code that reads them, and how
 * nodes are found by name, tag and component. The clock tests change the static time settings
 * after making a world and then run its frames. Damping is followed by recording each place
 * reached, in frames and in fixed steps, or by stepping it by hand.
 */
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
    // The wall clock takes the full 2 s, neither capped nor scaled.
    EXPECT_DOUBLE_EQ(Time::Wall(), 1000 + 2 + double{Time::kFrame});
}

TEST(Clocks, TheTimeScaleAndTheFixedStepOutliveAScene) {
    World world;
    Scenes::Register("Next", [] { Node::Create("next"); });
    Time::SetScale(0.25f);
    Time::SetFixedStep(0.005f);
    Scenes::Load("Next");
    world.RunFor(0.1f);
    // Makes sure the scene has really changed before the settings are compared.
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

    // The cup itself is active, but its parent is not, which hides it from the scene-wide
    // searches.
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

/// Follows a goal by smooth damping, in updates or in fixed steps.
struct Follower : Component {
    float at = 0;
    // Working state of the damping, which must be kept from call to call.
    float speed = 0;
    float goal = 10;
    bool inSteps = false;
    std::vector<float> path;

    void Follow() {
        at = SmoothDamp(at, goal, speed, 0.3f);
        path.push_back(at);
    }
    void Update() override {
        if (!inSteps) Follow();
    }
    void FixedUpdate() override {
        if (inSteps) Follow();
    }
};

TEST(Clocks, SmoothDampingArrivesWithoutOvershootingInFramesOrStepsAndStandsStillWithoutTime) {
    World world;
    Follower& inFrames = Node::Create("frames").Add<Follower>();
    Follower& inSteps = Node::Create("steps").Add<Follower>();
    inSteps.inSteps = true;
    Time::SetFixedStep(0.1f);
    world.RunFor(3);
    for (const Follower* follower : {&inFrames, &inSteps}) {
        EXPECT_TRUE(std::ranges::is_sorted(follower->path));
        EXPECT_LE(follower->path.back(), 10);
        EXPECT_NEAR(follower->path.back(), 10, 0.01f);
    }
    // Ten steps of 0.1 s bring it as far as sixty frames would: the step is the time that passes in a fixed callback.
    EXPECT_NEAR(inSteps.path[9], inFrames.path[59], 0.05f);

    inFrames.goal = -10;
    Time::SetScale(0);
    // Frames of zero length must not spoil the stored speed: a NaN there would show only once time
    // runs again.
    world.RunFor(1);
    EXPECT_NEAR(inFrames.at, 10, 0.01f);
    Time::SetScale(1);
    world.RunFor(0.1f);
    EXPECT_TRUE(std::isfinite(inFrames.at) && inFrames.at < 10);
}

TEST(Clocks, SmoothDampingOverAStepOfOnesOwnSettlesAtAnyFrameRate) {
    // The last step is longer than the smoothing time of 0.3 s. Each place along the way is held
    // to the goal, so an overshoot shows even if it is made good later.
    for (const float step : {1 / 60.0f, 1 / 20.0f, 1 / 3.0f}) {
        Vec3 velocity{};
        Vec3 place{};
        for (int i = 0; i < 600; ++i) {
            place = SmoothDampStep(place, {0, 0, 50}, velocity, 0.3f, step);
            ASSERT_LE(place.z, 50) << step;
        }
        EXPECT_NEAR(place.z, 50, 0.01f) << step;
    }
}

}  // namespace
