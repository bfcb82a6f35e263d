/*
 * Checks single rules of play, stored values and the bounce sounds. The Rules tests enter the
 * scene, stop the tower at a chosen angle and wall a chosen figure, so that a press has a known
 * outcome and does not depend on the turn of the tower. The StoredValues tests on a visit work the
 * other way round: they fill the store first and then enter, because they check what the scene
 * makes of values it finds there. The sounds are checked on a bare node without the game.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/physics3d/physics3d.h"
#include "engine/ui/build.h"
#include "engine/ui/graphic.h"
#include "games/tower_descent/data/ball_down_stats.h"
#include "games/tower_descent/data/services.h"
#include "games/tower_descent/data/sounds_man.h"
#include "games/tower_descent/play/ball.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/play/scenery.h"
#include "games/tower_descent/tower/figure.h"
#include "games/tower_descent/tower/road_builder.h"
#include "games/tower_descent/ui/game_ui.h"
#include "games/tower_descent/ui/ui_proc.h"
#include "tests/support/test_app.h"

namespace {

using namespace tower_descent;

const Vec2 kPlayfield{270, 430};

class Rules : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every Rules test enters the scene afresh
    // and has half a second of play behind it before its own first step.
    Rules() {
        app.Enter("PlayBallDown");
        app.Wait(0.5f);
    }

    BallDownGame& Game() { return *BallDownGame::_instance; }
    BallMover& Mover() { return *Game().m_ballMover; }
    // Relies on the figures being the core's first children, from the top down, so that k counts
    // from the top starting at 0.
    Figure& FigureAt(int k) { return Game().m_roadBuilder->m_objCore->Child(k).Need<Figure>(); }

    /// Stops the tower with the seam between parts 0 and 1 of figure k under the ball, and gives those parts walls.
    void SeamUnderBall(int k, std::vector<int> mask) {
        Node& core = *Game().m_roadBuilder->m_objCore;
        // The spin goes off before the angle is set; left on, it would turn the seam away from the
        // ball again.
        core.Need<RotateSpin>().SetEnabled(false);
        const Figure& figure = FigureAt(k);
        const float half = 180.0f / static_cast<float>(figure.m_numParts);
        // Part 0 is centred on the ball's line when a figure is not turned, and each figure is
        // turned 2 radians further than the one above. The angle takes back that twist and then
        // half a part more. For figure 3 with six parts that is -30 - 343.8 = -373.8 degrees.
        core.SetLocalEuler({0, -half - k * 2 * kRadToDeg, 0});
        FigureAt(k).SetMask(mask);
        app.RunFrames(2);
    }

    TestApp app;
};

TEST_F(Rules, OnASeamThePassablePartWinsAndTheBallDrivesOn) {
    // The ball touches open part 0 and walled part 1 at once. The other figures of level 1 have no
    // walls, so three or more smashes show that the seam did not end the drive.
    SeamUnderBall(0, {0, 1, 0, 0, 0, 0});
    app.Press(kPlayfield);
    app.Wait(0.3f);
    EXPECT_TRUE(FigureAt(0).IsKilled() || Game().m_numKilled > 0);
    EXPECT_FALSE(Mover().isKilled());
    EXPECT_FALSE(Mover().isStopped());
    EXPECT_GE(Game().m_numKilled, 3) << "the drive kept its speed";
    app.Release();
}

TEST_F(Rules, TwoWallsUnderTheBallCrashItOnceAndKeepTheScoreForTheContinue) {
    // Figures 0, 1 and 2 are open and get smashed, and both parts under the ball on figure 3 are
    // walls, so the count must stand at exactly 3.
    SeamUnderBall(3, {1, 1, 0, 0, 0, 0});
    app.Press(kPlayfield);
    app.WaitUntil(
        "the wall stop", [this] { return Mover().isStopped(); }, 5);
    app.Release();
    EXPECT_EQ(Game().m_numKilled, 3);
    // A wall stops the ball first and shatters it only if the hold goes on. Released at the stop,
    // the ball is still whole 0.4 s later, and it takes the second press to crash it.
    app.Wait(0.4f);
    ASSERT_FALSE(Mover().isKilled()) << "released in time";

    app.Press(kPlayfield);
    app.WaitUntil(
        "the crash", [this] { return Mover().isKilled(); }, 5);
    app.Wait(1);
    EXPECT_EQ(Game()._tempScore, 3);
    EXPECT_EQ(app.Store().GetInt("best_scores"), 3);
    EXPECT_EQ(app.Store().GetInt("scores"), 0);
    EXPECT_TRUE(app.Sees("3"));
    EXPECT_EQ(UIProc::_instance->m_wndGameOver->m_txtBest->Value(), "0") << "the record as it stood before the crash";
    EXPECT_TRUE(app.Sees("NEW BEST!")) << "so the heading says the score beyond it is the new one";
    EXPECT_FALSE(app.Sees("GAME OVER"));
    // Whatever else reports against the shattered ball changes nothing.
    Mover().BallWall();
    Mover().Kill();
    app.Wait(1);
    EXPECT_EQ(Game()._tempScore, 3);
    EXPECT_TRUE(app.Sees("3"));

    // A shattered ball takes no press.
    const float height = Mover().node().Position().y;
    // The press that caused the crash is still held, so it has to be let go before a new one can
    // be made.
    app.Release();
    app.Press(kPlayfield);
    app.Wait(0.5f);
    EXPECT_EQ(Mover().node().Position().y, height);
    EXPECT_EQ(Mover().node().Need<Body3D>().Velocity(), Vec3{});
    EXPECT_EQ(Game().m_numKilled, 3);
}

TEST_F(Rules, AContinueIsOfferedOnlyAfterMoreThanTenSmashes) {
    for (const auto [smashes, offered] : {std::pair(10, false), {11, true}}) {
        // With walls all round, figure k cannot be passed at any angle. The ball smashes figures 0
        // to k - 1 first, so k is also the number of smashes: 10 just misses the offer and 11 gets
        // it.
        SeamUnderBall(smashes, {1, 1, 1, 1, 1, 1});
        app.Press(kPlayfield);
        app.WaitUntil(
            "the crash", [this] { return Mover().isKilled(); }, 10);
        app.Release();
        app.Wait(1);
        EXPECT_EQ(Game().m_numKilled, smashes);
        EXPECT_EQ(app.CanTap("onClickContinue"), offered) << smashes << " smashes";
        // Only the refused run needs a restart, to give the next case a whole tower.
        if (offered) break;
        app.Tap("onClickRestart");
        app.CloseAnyAd();
        app.Wait(0.5f);
    }
}

TEST_F(Rules, ARecordSurvivesAPoorerRun) {
    // Written after the scene was entered, so the crash has to compare with the record in the
    // store at that time.
    app.Store().SetInt("best_scores", 100);
    // Parts 0 and 1 of the top figure are both walls, so the run ends without a smash and its
    // score stays below the record.
    SeamUnderBall(0, {1, 1, 1, 1, 1, 0});
    app.Press(kPlayfield);
    app.WaitUntil(
        "the crash", [this] { return Mover().isKilled(); }, 5);
    app.Wait(1);
    EXPECT_EQ(app.Store().GetInt("best_scores"), 100);
    EXPECT_EQ(UIProc::_instance->m_wndGameOver->m_txtBest->Value(), "100");
    EXPECT_TRUE(app.Sees("GAME OVER"));
    EXPECT_FALSE(app.Sees("NEW BEST!"));
    EXPECT_TRUE(app.CanTap("onClickRestart")) << "no continue after too few smashes";
}

TEST_F(Rules, LeftAloneTheBallSmashesNothingAndTheRecordsOfTheLastVisitAreHarmless) {
    app.Wait(20);
    EXPECT_EQ(Game().m_numKilled, 0);
    EXPECT_EQ(app.Store().GetInt("scores"), 0);

    // The registry outlives its sources: once they have gone, their names are simply not registered.
    ASSERT_TRUE(SoundsMan::Find("brick"));
    SoundsMan::_instance->node().Destroy();
    app.Wait(0.1f);
    EXPECT_FALSE(SoundsMan::Find("brick"));
    EXPECT_FALSE(SoundsMan::Play("brick", 0));
    EXPECT_FALSE(SoundsMan::Stop("fire_loop"));
    EXPECT_TRUE(Errors::All().empty());
}

TEST(StoredValues, DamagedOnesGiveDefaultsAndNothingElseIsLost) {
    struct Case {
        int level;
        const char* now;
        const char* next;
    };
    // Levels below 1 are played and shown as level 1. For INT_MAX the next level is one more than
    // an int can hold, so the label needs a wider type to show it.
    for (const Case& c : {Case{-5, "1", "2"}, Case{0, "1", "2"}, Case{INT_MAX, "2147483647", "2147483648"}}) {
        TestApp app;
        // Boot comes before the scene so that the store can be filled while nothing of the game
        // has read it yet.
        app.Boot();
        app.Store().SetInt("curr_level", c.level);
        app.Store().SetInt("scores", 57);
        app.Store().SetInt("best_scores", 12);
        app.Enter("PlayBallDown");
        app.Wait(0.5f);
        EXPECT_TRUE(app.Sees(c.now)) << c.level;
        EXPECT_TRUE(app.Sees(c.next)) << c.level;
        EXPECT_FALSE(app.Sees("57")) << "every visit starts from 0";
        EXPECT_EQ(app.Store().GetInt("best_scores"), 12);
        app.Autoplay(2);
        EXPECT_GT(BallDownGame::_instance->m_numBricks, 0);
        EXPECT_TRUE(Errors::All().empty()) << Errors::All().front();
    }
}

// The HUD reads the score on its first frame; the score of the last visit is cleared before that, whichever of the two
// was made first.
TEST(StoredValues, TheLastVisitsScoreIsClearedBeforeTheHudFirstShowsIt) {
    TestApp app;
    app.Boot();
    app.Store().SetInt("scores", 57);
    // The HUD is made first here, so clearing the score simply in order of creation would come too
    // late and the label would show 57.
    Node& hud = Node::Create("Hud");
    auto& display = hud.Add<GameUI>();
    display.m_txtScore = ui::AddText(hud, "Score", "", {}, 40);
    Node::Create("QualitySwitcher").Add<QualitySwitcher>();
    app.Wait(0.1f);
    EXPECT_EQ(display.m_txtScore->Value(), "0");
    EXPECT_EQ(app.Store().GetInt("scores"), 0);
}

TEST(StoredValues, AnUnreadableFirstDayIsWrittenAfresh) {
    TestApp app;
    app.Boot();
    app.Store().SetString("first_start_day", "the day before yesterday");
    app.Enter("PlayBallDown");
    // The text that could not be read has been replaced by a valid day, and that day is today,
    // since no days have passed from it.
    const std::string day = app.Store().GetString("first_start_day");
    EXPECT_TRUE(BallDownStats::ReadDay(day)) << day;
    EXPECT_EQ(BallDownStats::Instance().DaysFromStart(), 0);
}

TEST(StoredValues, DatesReadBackAsTheyWereWritten) {
    // Day 0 is a valid result and must not be taken for a failed read. The added 3661 seconds are
    // 1 hour, 1 minute and 1 second, so a lost or swapped field of the time of day has something
    // to show up in.
    for (const long long day : {0LL, 19000LL, 20816LL}) {
        EXPECT_EQ(BallDownStats::ReadDay(BallDownStats::DayText(day)), day);
        EXPECT_EQ(BallDownStats::ReadMoment(BallDownStats::MomentText(day * 86400 + 3661)), day * 86400 + 3661);
    }
    // Form alone is not enough: a day that February lacks, a thirteenth month and a letter after a
    // good beginning are refused too.
    for (const char* bad : {"", "2026-02-30", "2026-1-1x", "yesterday", "2026-13-01"})
        EXPECT_FALSE(BallDownStats::ReadDay(bad)) << bad;
}

TEST(BounceSounds, AreSilentWhileMutedAndWithoutTheirSources) {
    Harness app;
    Node& node = Node::Create("Bounces");
    auto& bank = node.Add<BallDownAudio_PaintSplat>();
    // No source is set yet, so these three calls must pass without touching one.
    bank.PlayFire();
    bank.PlaySplat();
    bank.UpdateSpeed();
    bank.fireSound = node.Add<AudioSource>();
    // The index is static and outlasts any one bank, so it is set for a known start. The muted
    // call must leave the pitch at 1; the first audible one raises it to 1.15.
    BallDownAudio_PaintSplat::indexfire = 0;
    SoundsMan::MuteSFX(true);
    bank.PlayFire();
    EXPECT_EQ(bank.fireSound->Pitch(), 1);
    SoundsMan::MuteSFX(false);
    bank.PlayFire();
    EXPECT_FLOAT_EQ(bank.fireSound->Pitch(), 1.15f);
}

}  // namespace
