/*
 * Runs the windowed app on a virtual display and works it with an external mouse program instead
 * of the harness's touches. While `Engine::Run` runs, `Tourist::EndFrame` looks at the scene and
 * sends at most one click, then holds the next until a touch has ended. The tour stops when the
 * catalogue has been gone through or one screen has lasted a minute; both request a quit, after
 * which the test reads `visited` and `complaint`.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/platform/engine.h"
#include "shell/menu/catalog.h"
#include "tests/support/harness/display.h"
#include "tests/support/harness/program.h"
#include "tests/support/harness/sight.h"
#include "tests/support/harness/temp_folder.h"

namespace {

/// Watches the running app, and clicks its way into each entry of the menu and back with the real mouse.
class Tourist : public System {
public:
    std::vector<int> visited;
    std::string complaint;

    // `--sync` waits until the window exists; the window found stays on the program's stack, where
    // `%1` in later commands refers to it.
    Tourist() { mouse.WriteLine("search --sync --name \"Pocket Arcade\""); }

private:
    static constexpr double kPatience = 60;  // seconds on one screen
    static constexpr double kPause = 0.2;    // after a click, for its effect to show

    void EndFrame() override {
        const std::string scene = Scenes::CurrentName();
        if (std::exchange(lastScene, scene) != scene) {
            arrivedAt = Time::Wall();
            if (scene == shell::kReturnScene) visited.push_back(shell::MainAll::_indexGame);
        }
        if (Time::Wall() > arrivedAt + kPatience) {
            complaint = "stuck: " + sight::Describe() + mouse.Complaints();
            World::Current().RequestQuit();
        }
        if (std::ranges::any_of(Input::DeviceTouches(), &Touch::IsOver)) nextClickAt = Time::Wall() + kPause;
        if (Time::Wall() >= nextClickAt) Act(scene);
    }

    void Act(const std::string& scene) {
        if (sight::Ad()) {
            Click("AdClose");
        } else if (scene == "Looogo") {
            Click("OKPricacy");
        } else if (scene == shell::kReturnScene) {
            if (sight::HasText("TOUCH TO CONTINUE!")) Click("Close");
        } else if (scene != shell::kMenuScene) {
            LeaveGame();
        } else if (visited.size() < shell::Catalog().size()) {
            // The number of visits so far picks the next entry, so the catalogue is walked in
            // order.
            Click(shell::Catalog()[visited.size()].button);
        } else {
            World::Current().RequestQuit();
        }
    }

    /// A game that opens straight into play has its way back on its pause panel.
    void LeaveGame() {
        if (Click("BackMM")) return;
        for (const sight::Button& button : sight::Buttons()) {
            if (ToLower(button.name).find("pause") != std::string::npos && Click(button.name)) return;
        }
    }

    bool Click(std::string_view target) {
        // Nothing is postponed when the target cannot be tapped yet, so `Act` tries again on the
        // next frame.
        if (!sight::CanTap(target)) return false;
        const Vec2i at(sight::FindButton(target)->center);
        // `xdotool` measures y down from the top and the harness up from the bottom: at a height
        // of 480, y 100 is clicked at 380.
        mouse.WriteLine(
            fmt::format("mousemove --window %1 {} {}\nmousedown 1\nmouseup 1", at.x, Screen::Height() - at.y));
        nextClickAt = kInfinity;  // until this one has arrived
        return true;
    }

    Program mouse{{"xdotool", "-"}};
    std::string lastScene;
    double arrivedAt = Time::Wall();
    double nextClickAt = 0;
};

TEST(RealWindow, TheMouseGoesThroughLaunchAndMenuIntoEveryEntryAndBack) {
    // Declared ahead of the engine so that the window can open on it, and outlives it: the inner
    // scope closes the engine first.
    const VirtualDisplay display(600, 1000);
    ASSERT_TRUE(display.IsUp()) << display.Complaints();
    {
        const TempFolder folder;
        // Small, so that drawing without a graphics card keeps up.
        Engine engine(
            {.dataDir = folder.Path(), .settingsFile = folder.Write("settings.json", "{}"), .size = {270, 480}},
            Engine::Mode::Windowed);
        app::Boot();
        const Tourist& tourist = World::Use<Tourist>();
        engine.Run();

        EXPECT_EQ(tourist.complaint, "");
        EXPECT_EQ(tourist.visited, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    }
}

}  // namespace
