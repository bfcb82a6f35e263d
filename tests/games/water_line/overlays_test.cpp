#include "games/water_line/ui/overlays.h"
#include "engine/ui/build.h"
#include "engine/ui/frame.h"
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
        EXPECT_FLOAT_EQ(ui::FrameOf(*process.image_process).Size().x, kept * process.maxValue);
    }
}

}  // namespace
}  // namespace water_line
