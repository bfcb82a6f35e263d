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

/// Level 2 from the start of its water, with a stroke too short to lead any of it to the glass.
void PlayLevelTwoWithAShortStroke(TestApp& app) {
    app.Store().SetInt("NowSelectLevel_", 2);
    app.Store().SetInt("MaxUnLockLevel_", 1);
    app.Enter("PlayWaterBall");
    app.WaitAndTap("btnStartGame");
    WaitForDrawing(app);
    DrawStroke(app, {{-2.5f, -3.7f}, {-2.35f, -3.7f}, {-2.2f, -3.7f}});
}

// Level 2 gives the water 4 s after the last drop is out; then 3, 2 and 1 show for a second each before the last
// check.
TEST(Countdown, WaitsTheTapsTimeThenCountsThreeTwoOne) {
    TestApp app;
    PlayLevelTwoWithAShortStroke(app);

    constexpr float kPouring = 50 / 60.0f;
    app.Wait(kPouring + 3.8f);
    EXPECT_FALSE(Node::Find("GroupOutTime"));
    app.WaitUntil(
        "3", [] { return Shows("3"); }, 0.5f);
    app.Wait(0.9f);
    EXPECT_TRUE(Shows("3"));
    app.WaitUntil(
        "2", [] { return Shows("2"); }, 0.2f);
    app.WaitUntil(
        "1", [] { return Shows("1"); }, 1.2f);
    app.Wait(0.8f);
    EXPECT_EQ(CountEvents("Level", "Lose", "2"), 0);
    app.WaitUntil(
        "the loss", [] { return CountEvents("Level", "Lose", "2") == 1; }, 0.4f);
}

// Each digit swells as it comes, so that a player watching the water still sees the count move.
TEST(Countdown, EachDigitSwellsAsItComes) {
    TestApp app;
    PlayLevelTwoWithAShortStroke(app);
    for (const char* digit : {"3", "2", "1"}) {
        SCOPED_TRACE(digit);
        app.WaitUntil(
            digit, [digit] { return Shows(digit); }, 12);
        float largest = 0;
        for (int frame = 0; frame < 24; ++frame) {
            app.RunFrames(1);
            largest = std::max(largest, Node::Find("lblOutTime")->LocalScale().x);
        }
        EXPECT_GT(largest, 1.08f);
    }
}

// The count stands in the top bar beside the budget, on a wide screen and on a tall one, where the canvas is narrower:
// it covers neither the bar nor the percentage, and leaves the corner of the house ad free.
TEST(Countdown, StandsClearOfTheBudgetAndOfTheHouseAdOnEveryShape) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        SCOPED_TRACE(size.y);
        TestApp app({.size = size});
        PlayLevelTwoWithAShortStroke(app);
        app.WaitUntil(
            "3", [] { return Shows("3"); }, 12);
        app.Wait(0.5f);  // for it to pop up to its size

        const Rect count = ui::FrameOf(*Node::Find("GroupOutTime")).ScreenRect();
        // What the percentage's letters cover.
        ui::Text& percent = Node::Find("lblSliderValue")->Need<ui::Text>();
        const ui::Frame& box = ui::FrameOf(percent.node());
        Rect label{box.ToScreen(percent.Quads().front().corners[0]), box.ToScreen(percent.Quads().front().corners[0])};
        for (const TextQuad& quad : percent.Quads()) {
            for (const Vec2 corner : quad.corners) {
                const Vec2 at = box.ToScreen(corner);
                label = {glm::min(label.min, at), glm::max(label.max, at)};
            }
        }
        constexpr float kRoom = 8;  // pixels between the two, at these sizes
        EXPECT_FALSE(count.Overlaps(Rect::Around(label.Center(), label.Size() + Vec2(2 * kRoom))))
            << "the count would crowd the percentage";
        EXPECT_FALSE(count.Overlaps(PlayAdCorner())) << "the house ad would hide the count";
        EXPECT_FALSE(count.Overlaps(ui::FrameOf(*Node::Find("LineSlider")).ScreenRect()));
    }
}

}  // namespace
}  // namespace water_line
