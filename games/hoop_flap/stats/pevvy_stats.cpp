/*
 * Counts what happens in a game and carries it into lifetime totals. Awake reads the totals from
 * the store, OnNewGame clears the counters of the game, and OnPassHoop then counts in memory alone
 * until OnGameOver writes the results. OnContinue restarts the clock but keeps the counters, so a
 * game can end more than once; the totals are stored as whole values, so writing them again does
 * not count them twice.
 */
#include "games/hoop_flap/stats/pevvy_stats.h"

#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/stats/data.h"

namespace hoop_flap {
namespace {

// These texts are the keys in the store; changing one leaves the total saved under the old key
// unread.
constexpr const char* kTotalHoopsPassed = "Total Hoops Passed";
constexpr const char* kTotalHoopsInEndless = "Total Hoops In Endless";
constexpr const char* kTotalSwishes = "Total Swishes";
constexpr const char* kBestSwishCount = "Best Swish Count";
constexpr const char* kBestNonSwishStreak = "Best Non Swish Streak";
constexpr const char* kTimePlayed = "Time Played";
constexpr const char* kGamesPlayed = "Games Played";
constexpr const char* kChallengesPlayed = "Challenges Played";
constexpr const char* kSecondChances = "Second Chances";
constexpr const char* kHighestRotation = "Highest Rotation Between Hoops";

/// Adds one, stopping at the largest integer, so that a stored total at the limit stays there.
int CountUp(int& total) {
    // Adding 1.0 computes in double, where 2147483647 + 1 does not overflow as it would in int.
    return total = TruncateToInt(total + 1.0);
}

}  // namespace

void PevvyStats::Awake() {
    Singleton::Awake();
    totalHoopsPassed = Data::LoadInt(kTotalHoopsPassed, 0);
    totalHoopsInEndless = Data::LoadInt(kTotalHoopsInEndless, -1);
    // -1 means that no endless total was ever stored. It then starts from the overall total, say
    // 120, and is saved at once; from there the two are counted apart.
    if (totalHoopsInEndless == -1) {
        totalHoopsInEndless = totalHoopsPassed;
        Data::SaveInt(kTotalHoopsInEndless, totalHoopsInEndless);
    }
    totalSwishes = Data::LoadInt(kTotalSwishes, 0);
    bestSwishCount = Data::LoadInt(kBestSwishCount, 0);
    timePlayed = Data::LoadFloat(kTimePlayed, 0);
    // NaN or infinity would otherwise survive every later addition.
    if (!std::isfinite(timePlayed) || timePlayed < 0) timePlayed = 0;  // a damaged value starts afresh
    gamesPlayed = Data::LoadInt(kGamesPlayed, 0);
    challengesPlayed = Data::LoadInt(kChallengesPlayed, 0);
    secondChances = Data::LoadInt(kSecondChances, 0);
    highestRotationBetweenHoops = Data::LoadInt(kHighestRotation, 0);
}

void PevvyStats::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    inEndless = challenge == nullptr;
    hoopsPassed = swishes = score = 0;
    swishStreak = highestSwishStreak = nonSwishStreak = highestNonSwishStreak = 0;
    multiplicator = 1;
    currentTimePlayed = Time::Now();
    stretchCounted = false;
    if (inEndless) {
        Data::SaveInt(kGamesPlayed, CountUp(gamesPlayed));
    } else {
        Data::SaveInt(kChallengesPlayed, CountUp(challengesPlayed));
    }
}

void PevvyStats::OnPassHoop(int swish) {
    // The multiplier changes before the score is added. Passes with swish 2, 2, 0, 2 use
    // multipliers 2, 3, 1, 2 and bring the score to 2, 5, 6, 8.
    multiplicator = swish < 2 ? 1 : multiplicator + 1;
    score += multiplicator;
    CountUp(totalHoopsPassed);
    ++hoopsPassed;
    if (inEndless) CountUp(totalHoopsInEndless);
    if (swish < 2) {
        swishStreak = 0;
        highestNonSwishStreak = std::max(highestNonSwishStreak, ++nonSwishStreak);
    } else {
        nonSwishStreak = 0;
        CountUp(totalSwishes);
        ++swishes;
        highestSwishStreak = std::max(highestSwishStreak, ++swishStreak);
    }
}

void PevvyStats::OnGameOver(GameOverType /*type*/) {
    Data::SaveInt(kTotalHoopsPassed, totalHoopsPassed);
    if (inEndless) Data::SaveInt(kTotalHoopsInEndless, totalHoopsInEndless);
    Data::SaveInt(kTotalSwishes, totalSwishes);
    if (swishes > bestSwishCount) {
        bestSwishCount = swishes;
        Data::SaveInt(kBestSwishCount, bestSwishCount);
    }
    // This best has no member of its own, so the comparison reads the store.
    if (Data::LoadInt(kBestNonSwishStreak, 0) < highestNonSwishStreak) {
        Data::SaveInt(kBestNonSwishStreak, highestNonSwishStreak);
    }
    // A stretch begun at 10 and ended at 40 adds 30. If play continues at 50 and ends at 65, 15
    // more are added, and the wait between is left out.
    if (!stretchCounted) {
        timePlayed += Time::Now() - currentTimePlayed;
        stretchCounted = true;
    }
    Data::SaveFloat(kTimePlayed, timePlayed);
}

void PevvyStats::OnContinue() {
    currentTimePlayed = Time::Now();
    stretchCounted = false;
    Data::SaveInt(kSecondChances, CountUp(secondChances));
}

// Saved as soon as it is beaten, without waiting for the game to end; an equal rotation changes
// nothing.
void PevvyStats::CheckHighestRotationBetweenHoops(int rotation) {
    if (rotation <= highestRotationBetweenHoops) return;
    highestRotationBetweenHoops = rotation;
    Data::SaveInt(kHighestRotation, rotation);
}

}  // namespace hoop_flap
