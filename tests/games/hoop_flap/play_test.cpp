/*
 * Lets the automatic player run the hoop game from the hub on fixed seeds, once for each challenge
 * from 1 to 20 and once in the endless game. A run ends at its goal or as soon as a second chance
 * is offered, and the checks afterwards tell the two apart.
 */
#include <gtest/gtest.h>

#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/hoops/hoop_spawner.h"
#include "games/hoop_flap/pages/game_pages.h"
#include "games/hoop_flap/play/app.h"
#include "games/hoop_flap/play/varuv.h"
#include "games/hoop_flap/stats/pevvy_stats.h"
#include "tests/support/test_app.h"

namespace {

using namespace hoop_flap;

// The page may not exist yet, so its instance is tested before it is asked. A visible offer means
// that the ball has crashed.
bool Offered() {
    return ContinuePage::i() && ContinuePage::i()->IsVisible();
}

class ChallengeWon : public testing::TestWithParam<int> {};

TEST_P(ChallengeWon, ByTouchesAlone) {
    const int number = GetParam();
    TestApp app({.seed = static_cast<uint64_t>(number)});
    app.Enter("PlayPevvyDunk");
    app.WaitForButton("CHALLENGES");
    app.Tap("CHALLENGES");
    app.WaitForButton(std::to_string(number), 3);
    app.Tap(std::to_string(number));
    app.WaitAndTap("START", 2);
    // Stopping at the offer too lets a lost run fail at the next check, with its hoop count,
    // instead of running into the time limit.
    app.AutoplayUntil(
        "the end of the run", [&] { return app.Sees("CHALLENGE COMPLETE!") || Offered(); }, 60);
    EXPECT_TRUE(app.Sees("CHALLENGE COMPLETE!")) << "hoops passed: " << PevvyStats::i()->GetLastHoopsPassed();
    EXPECT_EQ(app.Store().GetInt(fmt::format("Challenge {}", number)), 1);
    const Challenge& challenge = Challenge::Get(fmt::format("Challenge {}", number));
    EXPECT_EQ(PevvyStats::i()->GetLastHoopsPassed(), challenge.GetHoopCount());
    EXPECT_GT(Time::Now(), 4.0f * challenge.GetHoopCount());
}

// The end of Range is exclusive, so this makes challenges 1 to 20.
INSTANTIATE_TEST_SUITE_P(Every, ChallengeWon, testing::Range(1, 21));

TEST(HoopFlapEndless, TheAutomaticPlayerPassesTwentyHoopsAndCatchesFire) {
    TestApp app({.seed = 3});
    app.Enter("PlayPevvyDunk");
    app.WaitAndTap("PLAY");
    bool burned = false;
    app.AutoplayUntil("twenty hoops", [&] {
        if (Offered()) return true;
        const Fever* fever = Fever::i();
        // The flag latches, since the smoke may have stopped again by the twentieth hoop.
        burned = burned || (fever && fever->smoke && fever->smoke->IsEmitting());
        return PevvyStats::i()->GetLastHoopsPassed() >= 20;
    });
    EXPECT_GE(PevvyStats::i()->GetLastHoopsPassed(), 20);
    EXPECT_TRUE(burned);
    EXPECT_GT(PevvyStats::i()->GetScore(), 40);
}

}  // namespace
