#include <gmock/gmock.h>

#include "games/water_line/level/map_element.h"
#include "games/water_line/play/flow_object_generator.h"
#include "games/water_line/play/game_control.h"
#include "tests/games/water_line/level_play.h"

namespace water_line {
namespace {

using namespace water_line::testing;

// Three taps on level 2: the main one pours two or three drops a tick, and the longest wait of the three sets the
// countdown. A stroke in the corner leads nothing into the glass, so the last check decides.
TEST(Emitters, SeveralTapsPourTheirAllAndTheLongestWaitSetsTheCountdown) {
    struct Case {
        bool withGlass;
        bool won;
    };
    for (const Case& map : {Case{true, false}, Case{false, true}}) {
        TestApp app;
        app.Store().SetInt("NowSelectLevel_", 2);
        app.Store().SetInt("MaxUnLockLevel_", 1);
        app.Enter("PlayWaterBall");
        app.WaitAndTap("btnStartGame");
        WaitForDrawing(app);

        auto& level = app.Find<MapElement>();
        level.emission.waitTime = 10;
        level.emission.minNumPer = 2;
        level.emission.maxNumPer = 3;
        FlowEmissionInfo slow = level.emission;
        slow.minNumPer = slow.maxNumPer = 1;
        slow.spawnNum = 10;
        slow.waitTime = 15;
        FlowEmissionInfo quick = slow;
        quick.spawnNum = 5;
        quick.waitTime = 5;
        level.emissList = {slow, quick};
        if (!map.withGlass) level.listCup.clear();

        DrawStroke(app, {{-2.4f, -3.0f}, {-2.3f, -3.0f}, {-2.2f, -3.0f}});
        const float start = Time::Now();
        const Node& drops = *FlowObjectGenerator::Instance()->particlesParent;
        std::vector<int> perFrame;
        for (int count = drops.ChildCount(); count < 65 && perFrame.size() < 60;) {
            app.RunFrames(1);
            perFrame.push_back(drops.ChildCount() - count);
            count = drops.ChildCount();
        }
        EXPECT_EQ(drops.ChildCount(), 65);
        ASSERT_GE(perFrame.size(), 5U);
        EXPECT_LE(perFrame.size(), 26U) << "one drop a tick would take fifty frames";
        // All three tick in the first frames: 2 or 3 from the main tap, and one from each of the others.
        for (size_t frame = 0; frame < 5; ++frame)
            EXPECT_THAT(perFrame[frame], ::testing::AllOf(::testing::Ge(4), ::testing::Le(5)));
        app.Wait(1);
        EXPECT_EQ(drops.ChildCount(), 65) << "no tap pours more than its share";

        const auto decided = [] {
            return GameControl::Instance()->gameSte == GameState::WinLVL || CountEvents("Level", "Lose", "2") > 0;
        };
        app.WaitUntil("the countdown and the 3-2-1", decided, 25);
        // Fifteen seconds after the last drop, then three of 3-2-1.
        EXPECT_NEAR(Time::Now() - start, 18.5f, 0.6f) << "with glass " << map.withGlass;
        EXPECT_EQ(GameControl::Instance()->gameSte == GameState::WinLVL, map.won) << "with glass " << map.withGlass;
    }
}

}  // namespace
}  // namespace water_line
