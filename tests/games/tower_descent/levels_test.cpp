#include <gtest/gtest.h>

#include "engine/animation/particles.h"
#include "games/tower_descent/play/ball.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/tower/road_builder.h"
#include "tests/support/test_app.h"

namespace {

using namespace tower_descent;

/// Counts the ball's crashes, once each, as a frame-by-frame condition looks on.
struct CrashCount {
    int crashes = 0;
    bool wasKilled = false;

    void Look() {
        const bool killed = BallDownGame::_instance->m_ballMover->isKilled();
        crashes += killed && !wasKilled;
        wasKilled = killed;
    }
};

TEST(Levels, TheAutomaticPlayerWinsTheFirstTenAndALongTowerAndReachesFire) {
    int levelsWithFire = 0;
    for (const int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 60}) {
        TestApp app({.seed = static_cast<uint64_t>(level)});
        app.Boot();
        app.Store().SetInt("curr_level", level);
        app.Enter("PlayBallDown");
        bool fire = false;
        CrashCount count;
        const float start = Time::Now();
        app.AutoplayUntil(
            fmt::format("the win of level {}", level),
            [&] {
                const BallDownGame& game = *BallDownGame::_instance;
                fire = fire || game.m_fire->IsFire();
                count.Look();
                return game.m_finished;
            },
            300);
        EXPECT_EQ(count.crashes, 0) << level;
        levelsWithFire += fire;
        EXPECT_EQ(BallDownGame::_instance->m_numKilled, BallDownGame::_instance->m_numBricks) << level;
        fmt::print("level {}: {} figures in {:.1f} s{}\n", level, BallDownGame::_instance->m_numBricks,
                   Time::Now() - start, fire ? ", with fire" : "");
        if (level == 1) {
            // Flames still dying when the tower was won do not follow the ball to the top of the next one.
            BallDownBall& ball = *BallDownGame::_instance->m_ball;
            ball.m_partsFire->Emit(4);
            ball.m_partsFireStart->Emit(4);
            BallDownGame::_instance->Restart();
            EXPECT_EQ(ball.m_partsFire->Count() + ball.m_partsFireStart->Count(), 0);
        }
    }
    // Dense walls can keep a drive short; most towers still give a long one.
    EXPECT_GE(levelsWithFire, 8);
}

// Below the tower's middle a figure drawn all walls keeps a single gap: on the nine-part shape it is under the ball
// for about a third of a second in each turn, and the player must still find it.
TEST(Levels, TheAutomaticPlayerGetsThroughFiguresWithASingleNarrowGap) {
    for (const uint64_t seed : {1, 2, 3, 4}) {
        TestApp app({.seed = seed});
        app.Boot();
        app.Enter("PlayBallDown");
        BallDownGame& game = *BallDownGame::_instance;
        RoadBuilder& road = *game.m_roadBuilder;
        road.m_selectLevel = 0;
        road.m_settings = {{.length = 16,
                            .startEmpty = 8,
                            .fillMain = 100,
                            .sectorFill = 100,
                            .sectorLenMin = 1,
                            .sectorLenMax = 3,
                            .sectorLenRandom = 1}};
        game.Restart();  // level 1 takes the nine-part shape
        CrashCount count;
        app.AutoplayUntil(
            fmt::format("the win with seed {}", seed),
            [&] {
                count.Look();
                return game.m_finished;
            },
            120);
        EXPECT_EQ(count.crashes, 0) << seed;
    }
}

}  // namespace
