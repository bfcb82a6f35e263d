/*
 * Enters the cannon game with prepared stores, frame rates and screen sizes, and checks what that
 * leaves in the store, the lights and the cameras. The first test runs the game twice over one
 * data folder, so that the second run starts from what the first one stored. The other two read
 * the running game's own objects, through its instances or by searching the nodes, after a direct
 * call or a short wait.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/services/store.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "tests/support/test_app.h"

namespace {

using namespace cannon_tower;

// Each row gives the integers stored beforehand, the name expected as the choice and the names
// expected as unlocked. An unlocked name must carry two marks, Unlock_Cannon_ and SelectedOnce_,
// so that a character owned before does not count as new.
TEST(StartUp, OldSkinMarksMoveToNamesOnceAndAFreshStoreGetsOnlyTheMark) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> stored;
        std::optional<std::string> selected;
        std::vector<std::string> unlocked;
    };
    const Case cases[] = {
        {"a fresh store", {}, std::nullopt, {}},
        {"character 3 unlocked and chosen", {{"Unlock_Cannon_3", 1}, {"SelectedCannon", 3}}, "Octopus", {"Octopus"}},
        // Once the name of 1 is written the key holds text, which the check for 4 does not read as a number.
        {"two unlocked, the first chosen",
         {{"Unlock_Cannon_1", 1}, {"Unlock_Cannon_4", 1}, {"SelectedCannon", 1}},
         "Pony",
         {"Pony", "Pig"}},
        {"a choice of the default that was never unlocked", {{"SelectedCannon", 0}}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Subtracting the array's start from the address of c gives the row's index, so the third
        // row uses cannon_skins_2. This works because c is a reference into cases; a copy would
        // have an unrelated address.
        const std::string folder = testing::TempDir() + "cannon_skins_" + std::to_string(&c - cases);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        {
            // The inner block closes this app before the second one opens the same folder.
            TestApp app({.dataDir = folder});
            // The old marks must be in place before Enter, because the game moves them as it
            // starts.
            for (const auto& [key, value] : c.stored) app.Store().SetInt(key, value);
            app.Enter("PlayFireBall");
            EXPECT_EQ(app.Store().FindInt("SkinSet"), 1);
            for (const std::string& name : c.unlocked) {
                EXPECT_EQ(app.Store().FindInt("Unlock_Cannon_" + name), 1) << name;
                EXPECT_EQ(app.Store().FindInt("SelectedOnce_" + name), 1) << name;
            }
            if (c.selected) {
                EXPECT_EQ(app.Store().FindString("SelectedCannon"), *c.selected);
            } else if (c.stored.empty()) {
                // The key may hold a number, as the old marks did, or a name, so its absence is
                // asked for in both kinds.
                EXPECT_FALSE(app.Store().FindString("SelectedCannon"));
                EXPECT_FALSE(app.Store().FindInt("SelectedCannon"));
            }
            // A legacy mark that appears later is not moved again.
            app.Store().SetInt("Unlock_Cannon_5", 1);
            app.ReturnToHub();
        }
        TestApp again({.dataDir = folder});
        again.Enter("PlayFireBall");
        // Without this mark the next check would pass for the wrong reason: an empty store has no
        // Seahorse either.
        ASSERT_EQ(again.Store().FindInt("Unlock_Cannon_5"), 1) << "the first run's store was not kept";
        EXPECT_FALSE(again.Store().FindInt("Unlock_Cannon_Seahorse"));
    }
}

TEST(StartUp, AMeanOfFiftyFramesASecondTakesTheShadowsAwayAndAnythingAboveKeepsThem) {
    TestApp app;
    app.Enter("PlayFireBall");
    FireBallGameManager& manager = *FireBallGameManager::instance;
    struct Case {
        float mean;
        int quality;
    };
    // The 50.1 between the two low means brings the quality back to 2, so 49 has to lower it anew
    // and cannot pass on what 50 left behind.
    for (const Case c : {Case{50, 1}, {50.1f, 2}, {49, 1}, {50.1f, 2}, {60, 2}}) {
        manager.SetDevicePerformance(c.mean);
        EXPECT_EQ(app.Store().FindInt("QualityControl"), c.quality) << c.mean;
        for (auto* light : Node::FindComponents<DirectionalLight>()) {
            // Other directional lights may exist, and nothing is claimed about their shadows.
            if (light->node().Name() == "DefaultLight") {
                EXPECT_EQ(light->shadows, c.quality == 2) << c.mean;
            }
        }
    }
}

TEST(StartUp, OnlyAScreenTallerThanNineteenToTenWidensTheViews) {
    // The limit itself must not widen the views: 1026 stays at 60 and 60, while 1030 / 540, about
    // 1.907, gives 65 for the game and 70 for the map.
    struct Case {
        Vec2i size;
        float game, map;
    };
    // 1026 / 540 is 1.9 exactly in floats.
    for (const Case& c : {Case{{540, 1026}, 60, 60}, {{540, 1030}, 65, 70}, {{540, 960}, 60, 60}}) {
        TestApp app({.size = c.size});
        app.Enter("PlayFireBall");
        app.Wait(0.5f);
        EXPECT_EQ(CameraManager::instance->GameCamera()->fieldOfView, c.game) << c.size.y;
        EXPECT_EQ(MapCamera::instance->thisCamera->fieldOfView, c.map) << c.size.y;
    }
}

}  // namespace
