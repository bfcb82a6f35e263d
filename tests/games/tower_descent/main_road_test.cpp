/*
 * Plays one long visit as a player would, from the hub through a win, a crash, a continue, a
 * second crash and a restart, then back to the menu and in again. The stages share one app and its
 * store, so their order matters: the score won on level 1 is carried into level 2, and the first
 * crash uses up the continue that the second must not offer. The helpers read the live tower to
 * find the moment to press, since it turns and its walls are drawn at random.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/graphic.h"
#include "games/tower_descent/play/ball.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/tower/figure.h"
#include "games/tower_descent/tower/road_builder.h"
#include "games/tower_descent/ui/game_ui.h"
#include "games/tower_descent/ui/ui_proc.h"
#include "tests/support/test_app.h"

namespace {

using namespace tower_descent;

const Vec2 kPlayfield{270, 430};  // away from every button of the menu

// Looked up afresh on each call, so no reference is kept from one visit to the next.
BallDownGame& Game() {
    return *BallDownGame::_instance;
}

// The core's children stand in order from the top down, so the first active figure not yet smashed
// is the one the ball bounces on. Gives null when none is left.
const Figure* TopFigure() {
    for (const Node* child : Game().m_roadBuilder->m_objCore->Children()) {
        const auto* figure = child->Get<Figure>();
        if (figure && child->Active() && !figure->IsKilled()) return figure;
    }
    return nullptr;
}

/// Whether the middle of a wall of the top figure is under the ball's line now.
bool WallUnderBall() {
    const Figure* top = TopFigure();
    if (!top) return false;
    const Vec3 axis = Game().m_roadBuilder->m_objCore->Position();
    for (const Ref<FigurePart>& part : top->m_parts) {
        if (!part->m_wall) continue;
        const Vec3 at = part->node().Position() - axis;
        // The ball's line is on the -z side of the axis, where atan2(x, z) is pi. The remainder
        // folds the difference into -pi to pi, so both sides of the line count: x = -0.1, z = -1
        // gives about -6.18 before folding and 0.1 after. The limit of 0.2 is about 11 degrees,
        // well inside a part that spans 60 or 40, which leaves time to press before the tower
        // turns the wall away.
        if (std::abs(std::remainder(std::atan2(at.x, at.z) - kPi, 2 * kPi)) < 0.2f) return true;
    }
    return false;
}

bool TopFigureHasWalls() {
    const Figure* top = TopFigure();
    return top && std::ranges::any_of(top->m_parts, [](const Ref<FigurePart>& part) { return part->m_wall; });
}

/// Smashes more than ten figures, stopping where walls begin, and then drops the ball onto a wall.
void CrashOnAWall(TestApp& app) {
    // More than ten smashes are needed for a continue to be offered, and the top figure needs
    // walls to crash on. When both already hold, there is no drive first.
    if (Game().m_numKilled <= 10 || !TopFigureHasWalls()) {
        app.Press(kPlayfield);
        app.WaitUntil(
            "walls", [] { return Game().m_numKilled > 10 && TopFigureHasWalls(); }, 60);
        app.Release();
        app.Wait(0.5f);
    }
    // Makes sure the drive above did not itself end in a crash. A failed ASSERT leaves this helper
    // alone; the calling test runs on.
    ASSERT_FALSE(Game().m_ballMover->isKilled());
    app.WaitUntil("a wall under the ball", WallUnderBall, 10);
    // The hold lasts until the ball shatters, because a wall only stops it at first and an early
    // release would save it.
    app.Press(kPlayfield);
    app.WaitUntil(
        "a crash", [] { return Game().m_ballMover->isKilled(); }, 5);
    app.Release();
}

TEST(TowerDescent, FromTheHubThroughAWinACrashAContinueAndARestartAndBack) {
    TestApp app;
    app.Enter("PlayBallDown");
    EXPECT_EQ(app.Scene(), "gameBallDown");
    app.Wait(1);
    for (const char* text : {"1", "2", "0", "HOLD TO SMASH"}) EXPECT_TRUE(app.Sees(text)) << text;
    EXPECT_EQ(Game().m_numKilled, 0) << "a bouncing ball smashes nothing by itself";

    // Level 1 has no walls: holding wins it. The fire ring shows once the smashes begin to charge it.
    const Node& ring = *UIProc::_instance->m_gameUI->m_circleBar;
    EXPECT_FALSE(ring.ActiveInTree());
    app.AutoplayUntil(
        "six smashes", [] { return Game().m_numKilled >= 6; }, 30);
    // The sixth smash charges the meter to 0.1, which drains in about a third of a second, so the
    // wait gives the HUD time to show the ring but must stay short.
    app.Wait(0.05f);
    EXPECT_TRUE(ring.ActiveInTree()) << Game().m_numKilled << " smashes";
    app.AutoplayUntil(
        "the win", [] { return sight::HasText("COMPLETED!"); }, 60);
    EXPECT_TRUE(app.Sees("Level 1\nCOMPLETED!"));
    const int score = app.Store().GetInt("scores");
    EXPECT_GE(score, Game().m_numKilled) << "each smash scores";
    app.Wait(0.5f);
    app.Tap("onClickNext");
    app.CloseAnyAd();
    EXPECT_EQ(app.Store().GetInt("curr_level"), 2);
    EXPECT_EQ(app.Store().GetInt("scores"), score) << "the score carries over";
    EXPECT_TRUE(app.Sees("HOLD TO SMASH"));
    EXPECT_TRUE(app.Sees("3"));

    CrashOnAWall(app);
    EXPECT_GT(Game().m_numKilled, 10);
    // At the crash the run's score is kept here while the stored one goes to 0. The continue below
    // writes it back to the store, and a restart leaves it at 0.
    const int crashScore = Game()._tempScore;
    EXPECT_GT(crashScore, score);
    EXPECT_EQ(app.Store().GetInt("best_scores"), crashScore);
    EXPECT_EQ(app.Store().GetInt("scores"), 0);
    app.WaitForButton("onClickContinue", 2);
    app.Tap("onClickContinue");
    app.WatchVideo();
    EXPECT_EQ(app.Store().GetInt("scores"), crashScore);
    EXPECT_FALSE(Game().m_ballMover->isKilled());
    EXPECT_FALSE(app.CanTap("onClickRestart"));
    app.Wait(1);
    EXPECT_EQ(Game().m_ballMover->MinPos().z, 0) << "the ball stays on its line, off the tower's axis";
    // Heights are compared with the top figure, since the ball has come down the tower with each
    // smash and its own height says little.
    const float above = Game().m_ballMover->node().Position().y - TopFigure()->node().Position().y;
    EXPECT_GT(above, 0) << "the ball hops on the top figure";
    EXPECT_LT(above, 2) << "the ball hops on the top figure";

    // The second crash of the run offers no continue.
    CrashOnAWall(app);
    app.WaitForButton("onClickRestart", 2);
    EXPECT_FALSE(app.CanTap("onClickContinue"));
    app.Tap("onClickRestart");
    app.CloseAnyAd();
    EXPECT_EQ(app.Store().GetInt("curr_level"), 2);
    EXPECT_TRUE(app.Sees("HOLD TO SMASH"));
    EXPECT_EQ(app.Store().GetInt("scores"), 0);
    EXPECT_EQ(UIProc::_instance->m_gameUI->m_txtScore->Value(), "0");

    // Back: the loading screen takes a touch only after its three seconds.
    app.Tap("BackMM");
    EXPECT_EQ(app.Scene(), "LoadingBackMM");
    app.Wait(2.5f);
    app.Tap(kPlayfield);
    EXPECT_EQ(app.Scene(), "LoadingBackMM");
    app.WaitForText("TOUCH TO CONTINUE!", 1);
    app.Tap(kPlayfield);
    app.GoToMenu();
    EXPECT_EQ(app.Scene(), "MainMenuGame");
    // A second visit in the same app must be playable, whatever the first one left behind.
    app.Enter("PlayBallDown");
    app.Autoplay(5);
    EXPECT_GT(Game().m_numKilled, 0);
    EXPECT_TRUE(Errors::All().empty());
}

}  // namespace
