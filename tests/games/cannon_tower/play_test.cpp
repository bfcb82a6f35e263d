#include "engine/core/clock.h"
#include "engine/services/store.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/ui/hud.h"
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
