/*
 * Plays the game through its interface in one long test: start, death, continue after a video,
 * second death, restart panel, hub and a second visit. Run state lives in static fields and in the
 * time scale, so each stage relies on the ones before it. The stored attempt count marks the
 * progress, going from 1 to 2 at the continue and to 3 on the next visit.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/play/score_controller.h"
#include "games/rising_shield/play/spawner.h"
#include "games/rising_shield/ui/game_ui_controller.h"
#include "tests/games/rising_shield/players.h"
#include "tests/support/test_app.h"

namespace rising_shield {
namespace {

bool Dying() {
    // The slow motion of a death is the signal. It gives way to 0.001 once the continue panel is
    // up, so this is true only for a while.
    return Time::Scale() == 0.2f;
}

TEST(RisingShield, TheMainRoadGoesThroughADeathAContinueAndTheRestartPanelAndBack) {
    TestApp app;
    app.Enter("PlayVaulto");
    EXPECT_EQ(app.Scene(), "RiseGame");
    EXPECT_TRUE(app.Sees("TAP TO START"));
    EXPECT_TRUE(app.CanTap("BackMM"));

    app.SetPlayer(Careless());
    app.Tap("onStartClicked");
    app.WaitUntil("the run", [] { return RiseGameController::running; });
    EXPECT_FALSE(app.CanTap("BackMM"));
    EXPECT_TRUE(app.Sees("0 /25"));
    const float started = Time::Now();
    app.AutoplayUntil("the first death", Dying, 30);
    // Level 0's first ball reaches the lantern after 7.8 s of game time.
    EXPECT_NEAR(Time::Now() - started, 7.8f, 0.1f);
    EXPECT_NEAR(ScoreController::score, 5.85f, 0.1f);
    const float scoreAtDeath = ScoreController::score;
    // The score of about 5.85 is stored rounded, not cut to 5.
    EXPECT_EQ(app.Store().GetInt("best"), 6);  // as the counter showed it
    EXPECT_EQ(app.Store().GetInt("attempt"), 1);

    app.WaitForButton("rewardedClicked", 5);  // once the panel has faded in
    EXPECT_TRUE(app.Sees("KEEP GOING?"));
    EXPECT_FALSE(app.CanTap("BackMM"));
    EXPECT_FALSE(app.CanTap("toggleMusic"));
    EXPECT_EQ(Time::Scale(), 0.001f);
    app.Tap("rewardedClicked");
    app.WatchVideo();
    app.WaitUntil("the continued run", [] { return RiseGameController::running; });
    EXPECT_TRUE(RiseGameController::contiuned);
    EXPECT_FALSE(RiseGameController::rewarded);
    EXPECT_EQ(Time::Scale(), 1.2f);
    // A continue carries the score on instead of starting again from zero.
    EXPECT_GE(ScoreController::score, scoreAtDeath);
    EXPECT_EQ(app.Store().GetInt("attempt"), 2);

    app.AutoplayUntil("the second death", Dying, 30);
    app.WaitUntil("the restart panel", [&] {
        // An ad may cover the panel, so each poll closes it before looking.
        app.CloseAnyAd();
        return app.Sees("NEW BEST!") && app.CanTap("onStartClicked");
    });
    EXPECT_TRUE(app.Sees("#2"));
    EXPECT_TRUE(RiseGameController::rewarded);

    app.ReturnToHub();
    // The time scale is global, so a leftover value would alter the speed outside this game.
    EXPECT_EQ(Time::Scale(), 1);

    // The next visit shows the last run on the restart panel, and a fresh run may be played through.
    app.Enter("PlayVaulto");
    EXPECT_TRUE(app.Sees("NEW BEST!"));
    // Drops the careless player. Nothing taps start afterwards, so autoplay has to begin the run
    // itself.
    app.SetPlayer(nullptr);
    app.AutoplayUntil(
        "the third level", [&] { return app.Sees("3 /25"); }, 60);
    EXPECT_EQ(app.Store().GetInt("attempt"), 3);
    EXPECT_TRUE(RiseGameController::running);
}

}  // namespace
}  // namespace rising_shield
