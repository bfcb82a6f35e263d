#include "engine/core/clock.h"
#include "engine/services/store.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/ui/hud.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "tests/support/harness/sight.h"
#include "tests/support/test_app.h"

namespace {

using namespace cannon_tower;

TEST(CannonTower, TheMainRoadRunsByTouchFromTheHubAndBackTwice) {
    TestApp app;
    app.Enter("PlayFireBall");
    app.WaitForText("TAP TO PLAY");
    EXPECT_TRUE(sight::HasText("LEVEL 1"));
    app.AutoplayUntil(
        "the first level to be cleared",
        [] { return Saved().GetInt("CurrentLevel", 1) >= 2 && sight::CanTap("BackMM"); }, 240);
    EXPECT_GE(Saved().GetInt("Gem"), 1 + 5);
    EXPECT_GT(FireBallGameManager::instance->score, 0);
    app.ReturnToHub();

    app.Enter("PlayFireBall");
    app.WaitForText("LEVEL 2");
    app.AutoplayUntil(
        "the second level to be cleared",
        [] { return Saved().GetInt("CurrentLevel", 1) >= 3 && sight::CanTap("BackMM"); }, 300);
    app.ReturnToHub();
}

}  // namespace

namespace {

using namespace cannon_tower;

TEST(CannonTower, TheAutomaticPlayerWinsTheFirstWorldGoesThroughTheMapAndBeatsEachTier) {
    TestApp app;
    app.Enter("PlayFireBall");
    bool sawMap = false;
    app.AutoplayUntil(
        "level 9",
        [&] {
            sawMap = sawMap || (MapScreen::instance && MapScreen::instance->IsShown());
            return Saved().GetInt("CurrentLevel", 1) >= 9;
        },
        1200);
    EXPECT_TRUE(sawMap);
    EXPECT_EQ(FireBallGameManager::instance->currentTheme, 1);
    // The first level with a medium, a hard and an expert sub-level.
    const auto firstWithTier = [](int tier, int from) {
        for (int level = from;; ++level) {
            Saved().SetInt("CurrentLevel", level);
            LevelManager::instance->CreateNewLevel();
            for (const auto& pattern : LevelManager::instance->SelectedPatterns) {
                if (pattern->RingList.front().rotationType == tier) return level;
            }
        }
    };
    for (auto [tier, from] : {std::pair{2, 10}, {3, 30}, {4, 40}}) {
        app.AutoplayUntil(
            "the menu", [] { return sight::CanTap("RightBtnClick"); }, 60);
        const int level = firstWithTier(tier, from);
        Saved().SetInt("CurrentLevel", level - 1);
        app.Tap("RightBtnClick");
        app.Wait(0.5f);
        app.AutoplayUntil(
            "level " + std::to_string(level + 1), [level] { return Saved().GetInt("CurrentLevel", 1) > level; }, 600);
    }
}

}  // namespace
