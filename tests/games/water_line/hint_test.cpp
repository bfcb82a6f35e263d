#include <gtest/gtest.h>

#include "games/water_line/play/draw_line_manager.h"
#include "tests/games/water_line/level_play.h"

namespace water_line {
namespace {

using namespace water_line::testing;

bool HintShows() {
    return Node::FindWithTag(kHintTag) != nullptr;
}

void StartOnLevel2(TestApp& app) {
    app.Store().SetInt("NowSelectLevel_", 2);
    app.Store().SetInt("MaxUnLockLevel_", 1);
    app.Enter("PlayWaterBall");
    app.WaitAndTap("btnStartGame");
    WaitForDrawing(app);
}

// Three hints are free; a granted one lasts through restarts of its level, and asking again costs nothing.
TEST(Hint, TheFreeHintsLastThroughARestart) {
    TestApp app;
    StartOnLevel2(app);
    EXPECT_EQ(sight::FindButton("BtnPrompt")->caption, "3");
    EXPECT_FALSE(HintShows());

    app.Tap("BtnPrompt");
    EXPECT_TRUE(HintShows());
    EXPECT_EQ(app.Store().GetInt("GlassVideoCount"), 2);
    app.Tap("BtnPrompt");
    EXPECT_TRUE(app.Sees("Draw line follow green line !"));
    EXPECT_EQ(app.Store().GetInt("GlassVideoCount"), 2);

    app.Tap("BtnRestart");
    WaitForDrawing(app);
    EXPECT_TRUE(HintShows());
    EXPECT_EQ(sight::FindButton("BtnPrompt")->caption, "2");
}

// With no free hint left, a hint costs a video: none ready gives a toast, a watched one gives the hint.
TEST(Hint, WithoutFreeHintsAVideoPaysForIt) {
    for (const bool videoReady : {false, true}) {
        TestApp app({.settings = videoReady ? "{}" : R"({"ads": {"fill": {"video": false}}})"});
        app.Store().SetInt("GlassVideoCount", 0);
        StartOnLevel2(app);
        app.Tap("BtnPrompt");
        if (!videoReady) {
            EXPECT_TRUE(app.Sees("Check again after 7s !"));
            app.Wait(1);
            EXPECT_FALSE(HintShows());
            continue;
        }
        app.WatchVideo();
        EXPECT_TRUE(HintShows());
        EXPECT_EQ(app.Store().GetInt("GlassVideoCount"), 0);
    }
}

}  // namespace
}  // namespace water_line
