/*
 * Runs the engine in a real window on a virtual X display and checks what only a window can show.
 * One test hands over an icon and reads it back from the X server. The other has a separate
 * program resize the window and click in it while the engine's loop runs, until a component raises
 * the signal that ends the loop.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include "engine/core/input.h"
#include "engine/platform/desktop.h"
#include "engine/platform/engine.h"
#include "tests/engine/platform/desktop_icon.h"
#include "tests/support/harness/display.h"
#include "tests/support/harness/program.h"

namespace {

// In seconds. Bounds the run when no click ever arrives.
constexpr float kPatience = 60;

/// Notes where it is pressed, and at the first release has the process told to end.
struct Witness : Component {
    std::vector<Vec2> presses;

    void Update() override {
        if (Input::PointerDown()) presses.push_back(Input::PointerPosition());
        // The handler from desktop::CatchQuitSignals has to be in place by now, or the signal
        // would kill the whole test process.
        if (Input::PointerUp() || Time::Real() > kPatience) std::raise(SIGTERM);
    }
};

TEST(RealWindow, TheDesktopShowsTheIconThatTheAppHandsToTheWindow) {
    const VirtualDisplay display(600, 1100);
    ASSERT_TRUE(display.IsUp()) << display.Complaints();
    const TempFolder folder;
    Engine engine({.dataDir = folder.Path(), .settingsFile = folder.Write("settings.json", "{}")},
                  Engine::Mode::Windowed);
    engine.ShowIcon("shell/emblem");
    const DesktopIcon icon = ReadDesktopIcon();
    EXPECT_EQ(icon.side, 128);
    EXPECT_EQ(icon.middleAlpha, 255);  // the pocket
    EXPECT_EQ(icon.cornerAlpha, 0);
}

TEST(RealWindow, AClickInAResizedWindowLandsOnItsPlaceInTheFrameAndTheLoopKeepsItsPace) {
    const VirtualDisplay display(1200, 1000);
    ASSERT_TRUE(display.IsUp()) << display.Complaints();
    {
        const TempFolder folder;
        desktop::CatchQuitSignals();
        Engine engine({.dataDir = folder.Path(), .settingsFile = folder.Write("settings.json", "{}")},
                      Engine::Mode::Windowed);
        const Witness& witness = Node::Create("Witness").Add<Witness>();

        // The frame becomes 270 x 480 from x = 365. The first click is on the black beside it.
        const Program mouse({"xdotool", "-"});
        mouse.WriteLine("search --sync --name \"Pocket Arcade\"\nwindowsize --sync 1000 480\nsleep 0.5");
        mouse.WriteLine("mousemove --window %1 100 100\nmousedown 1\nmouseup 1");
        // The point is 100 of 270 pixels into the frame and 80 of 480 down. In a 540 x 960 frame
        // that is x = 200 and 160 from the top, so y = 800 from the bottom.
        mouse.WriteLine("mousemove --window %1 465 80\nmousedown 1\nmouseup 1");

        const auto start = std::chrono::steady_clock::now();
        engine.Run();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

        ASSERT_EQ(witness.presses.size(), 1) << mouse.Complaints();
        EXPECT_NEAR(witness.presses[0].x, 200, 2);
        EXPECT_NEAR(witness.presses[0].y, 800, 2);
        // At most 60 frames for each second that passed, with two to spare.
        EXPECT_LE(Time::Frame(), elapsed.count() * 60 + 2);
    }
}

}  // namespace
