/*
 * Checks the veil that hides a change of view, the progress bar and the letter spacing. The veil
 * is tested by the clock inside the entered game, while the other two need only a booted app and a
 * canvas of their own.
 */
#include "games/water_line/ui/overlays.h"

#include <gtest/gtest.h>

#include "engine/ui/build.h"
#include "engine/ui/frame.h"
#include "games/water_line/ui/layout_adapters.h"
#include "kit/kit.h"
#include "tests/support/test_app.h"

namespace water_line {
namespace {

// The veil runs only the last of several requests, once, at full black.
TEST(Veil, RunsTheLastRequestOnceAtFullBlack) {
    TestApp app;
    app.Enter("PlayWaterBall");
    app.WaitForButton("btnStartGame");

    std::vector<int> ran;
    LoadMask::Load([&] { ran.push_back(1); });
    app.Wait(0.3f);
    LoadMask::Load([&] { ran.push_back(2); });
    // This ends 0.75 s after the first request but 0.45 s after the second. The callback then has
    // to run within the next 0.1 s, so the fade to black is held to between 0.45 and 0.55 s.
    app.Wait(0.45f);
    EXPECT_TRUE(ran.empty()) << "the second request starts the fade again";
    app.Wait(0.1f);
    EXPECT_EQ(ran, std::vector<int>{2});
    app.Wait(0.4f);
    EXPECT_FALSE(Node::FindComponent<LoadMask>()) << "the veil has gone";
}

TEST(ProgressBar, KeepsItsValueWithinZeroAndOne) {
    TestApp app;
    app.Boot();
    Node& bar = Node::Create("Bar");
    ui::Canvas::Overlay(bar);
    auto& process = bar.Add<ProcessItem>();
    process.image_process = ui::AddImage(bar, "Fill", {}, {}, {100, 20});
    for (const auto [value, kept] : {std::pair{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}}) {
        process.SetValue(value);
        EXPECT_EQ(process.Process(), kept);
        // The width follows maxValue, not the 100 the image was built with: 0.25 gives a quarter
        // of maxValue, and 1.5 is cut to 1 and gives all of it.
        EXPECT_FLOAT_EQ(ui::FrameOf(*process.image_process).Size().x, kept * process.maxValue);
    }
}

// Each line's first character stays, and each later one moves right by one more gap than the one before it.
TEST(TextSpacing, WidensTheGapsOfEachLine) {
    TestApp app;
    app.Boot();
    Node& canvas = Node::Create("Canvas");
    ui::Canvas::Overlay(canvas);
    struct Case {
        const char* text;
        std::vector<float> shifts;
    };
    for (const Case& spaced : {Case{"abc", {0, 2, 4}}, Case{"ab\ncd", {0, 2, 0, 2}}, Case{"", {}}}) {
        ui::Text& text = kit::Label(canvas, spaced.text, {}, 42);
        const Rect box{{-300, -300}, {300, 300}};
        std::vector<float> plain;
        // The plain positions must be taken before TextSpacing is added, as they are the base for
        // the shifts.
        for (const TextQuad& quad : text.Block().Layout(box)) plain.push_back(quad.corners[0].x);

        text.node().Add<TextSpacing>()._textSpacing = 2;
        std::vector<float> shifts;
        const auto spacedQuads = text.Block().Layout(box);
        ASSERT_EQ(spacedQuads.size(), plain.size());
        for (size_t i = 0; i < plain.size(); ++i) {
            // A line break has a quad of its own, which is skipped here, so "ab\ncd" yields four
            // shifts from five quads.
            if (spacedQuads[i].character != '\n') shifts.push_back(spacedQuads[i].corners[0].x - plain[i]);
        }
        EXPECT_EQ(shifts, spaced.shifts) << spaced.text;
    }
}

}  // namespace
}  // namespace water_line
