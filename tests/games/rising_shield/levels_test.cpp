#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "games/rising_shield/data/level_file.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/play/spawner.h"
#include "games/rising_shield/scenes/scenes.h"
#include "tests/games/rising_shield/players.h"
#include "tests/support/test_app.h"

namespace rising_shield {
namespace {

constexpr float kLevelZeroIsPast = 19;  // seconds of game time: level 0's last ball has gone by
constexpr int kCopiesSeen = 3;          // the stream has brought the level twice and begun a third time

bool Dying() {
    return Time::Scale() == 0.2f;
}

/// A run that shows level 0 and then the level under test again and again.
struct LevelRun {
    explicit LevelRun(int level) {
        app.Enter("PlayVaulto");
        RiseGameController::level = level;
        app.Tap("onStartClicked");
        app.WaitUntil("the run", [] { return RiseGameController::running; });
        started = Time::Now();
    }

    /// The real player keeps the lantern through level 0, then `player` takes over.
    void HandOverAfterLevelZero(std::unique_ptr<AutoPlayer> player) {
        app.AutoplayUntil(
            "the end of level 0", [&] { return Time::Now() - started > kLevelZeroIsPast; }, 60);
        ASSERT_FALSE(Dying()) << "level 0 was lost";
        app.SetPlayer(std::move(player));
    }

    /// Whether the lantern is hit before the level has gone by twice.
    bool IsHit() {
        app.AutoplayUntil(
            "a death or the third copy", [] { return Dying() || Spawner::levelCount >= kCopiesSeen; }, 120);
        return Dying();
    }

    TestApp app;
    float started = 0;
};

class EachLevel : public ::testing::TestWithParam<int> {};

TEST_P(EachLevel, TheSweepingPlayerKeepsTheLanternThroughIt) {
    LevelRun run(GetParam());
    EXPECT_FALSE(run.IsHit()) << "died in level " << Spawner::lastIndex << " at " << Time::Now() - run.started << " s";
}

TEST_P(EachLevel, AnUndefendedLanternIsHitInIt) {
    LevelRun run(GetParam());
    run.HandOverAfterLevelZero(Careless());
    ASSERT_TRUE(run.IsHit());
    // The death's ray names the level.
    EXPECT_EQ(Spawner::lastIndex, GetParam());
}

// The first level of a few families is mild enough for a shield that stands still; no later one is.
TEST_P(EachLevel, AShieldThatStandsStillIsNotEnoughPastTheFirstFew) {
    const int level = GetParam();
    if (level == 0 || level == 4 || level == 12 || level == 15 || level == 20) GTEST_SKIP() << "a mild level";
    LevelRun run(level);
    run.HandOverAfterLevelZero(Parked());
    EXPECT_TRUE(run.IsHit());
}

// The pieces keep to this stretch of their band, clear of both its edges.
TEST_P(EachLevel, ItsPiecesStayWithinTheirBand) {
    TestApp app;
    const LevelSpec level = LoadLevel(LevelPath(GetParam()) + ".json");
    ASSERT_FALSE(level.pieces.empty() && level.emitters.empty());
    for (const PieceSpec& piece : level.pieces) {
        EXPECT_GE(piece.at.y, -10.7f - 1e-4f) << piece.at.x;
        EXPECT_LE(piece.at.y, 11 + 1e-4f) << piece.at.x;
    }
}

INSTANTIATE_TEST_SUITE_P(RisingShield, EachLevel, ::testing::Range(0, kLevelCount));

class EachSeed : public ::testing::TestWithParam<uint64_t> {};

TEST_P(EachSeed, TheSweepingPlayerKeepsTheLanternThroughAChainOfRandomLevels) {
    TestApp app({.seed = GetParam()});
    app.Enter("PlayVaulto");
    app.AutoplayUntil(
        "the eighth level", [] { return Dying() || Spawner::levelCount >= 8; }, 200);
    EXPECT_FALSE(Dying()) << "died in level " << Spawner::lastIndex;
    EXPECT_GE(Spawner::doneLevels.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(RisingShield, EachSeed, ::testing::Values(1, 3, 7));

}  // namespace
}  // namespace rising_shield
