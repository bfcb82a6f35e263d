#include <gtest/gtest.h>

#include "engine/ui/frame.h"
#include "engine/ui/graphic.h"
#include "tests/games/water_line/level_play.h"

namespace water_line {
namespace {

using namespace water_line::testing;

/// Whether the 3-2-1 is up and shows this digit.
bool Shows(const char* digit) {
    const Node* shown = Node::Find("lblOutTime");
    return shown && shown->Need<ui::Text>().Value() == digit;
}

// Level 2 gives the water 10 s after the last drop is out; then 3, 2 and 1 show for a second each before the last
// check, clear of the house ad's corner.
TEST(Countdown, WaitsTheTapsTimeThenCountsThreeTwoOne) {
    TestApp app;
    app.Store().SetInt("NowSelectLevel_", 2);
    app.Store().SetInt("MaxUnLockLevel_", 1);
    app.Enter("PlayWaterBall");
    app.WaitAndTap("btnStartGame");
    WaitForDrawing(app);
    DrawStroke(app, {{-2.5f, -3.7f}, {-2.35f, -3.7f}, {-2.2f, -3.7f}});

    constexpr float kPouring = 50 / 60.0f;
    app.Wait(kPouring + 9.8f);
    EXPECT_FALSE(Node::Find("GroupOutTime"));
    app.WaitUntil(
        "3", [] { return Shows("3"); }, 0.5f);
    app.Wait(0.9f);
    EXPECT_TRUE(Shows("3"));
    EXPECT_FALSE(ui::FrameOf(*Node::Find("GroupOutTime")).ScreenRect().Overlaps(PlayAdCorner()))
        << "the house ad would hide the count";
    app.WaitUntil(
        "2", [] { return Shows("2"); }, 0.2f);
    app.WaitUntil(
        "1", [] { return Shows("1"); }, 1.2f);
    app.Wait(0.8f);
    EXPECT_EQ(CountEvents("Level", "Lose", "2"), 0);
    app.WaitUntil(
        "the loss", [] { return CountEvents("Level", "Lose", "2") == 1; }, 0.4f);
}

}  // namespace
}  // namespace water_line
