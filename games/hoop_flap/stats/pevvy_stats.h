#pragma once

#include "games/hoop_flap/bus/neuron.h"

namespace hoop_flap {

/// Counts the current game and adds it to the lifetime totals. It sees every event after the game's root and before
/// everything else.
class PevvyStats final : public Singleton<PevvyStats> {
public:
    int GetPriority() const override { return -100; }

    int GetTotalHoopsPassed() const { return totalHoopsPassed; }
    int GetLastHoopsPassed() const { return hoopsPassed; }
    int GetTotalHoopsInEndless() const { return totalHoopsInEndless; }
    int GetTotalSwishes() const { return totalSwishes; }
    int GetBestSwishCount() const { return bestSwishCount; }
    int GetLastSwishes() const { return swishes; }
    int GetLastHighestSwishStreak() const { return highestSwishStreak; }
    int GetLastHighestNonSwishStreak() const { return highestNonSwishStreak; }
    int GetHighestRotationBetweenHoops() const { return highestRotationBetweenHoops; }
    int GetGamesPlayed() const { return gamesPlayed; }
    int GetChallengesPlayed() const { return challengesPlayed; }
    int GetSecondChances() const { return secondChances; }
    int GetScore() const { return score; }
    int GetMultiplicator() const { return multiplicator; }
    float GetTimePlayed() const { return timePlayed; }
    void SetTotalHoopsInEndless(int value) { totalHoopsInEndless = value; }
    void CheckHighestRotationBetweenHoops(int rotation);

    void OnNewGame(Challenge* challenge) override;
    void OnPassHoop(int swish) override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;

protected:
    void Awake() override;

private:
    int totalHoopsPassed = 0;
    int hoopsPassed = 0;
    int totalHoopsInEndless = 0;
    int totalSwishes = 0;
    int swishes = 0;
    int bestSwishCount = 0;
    int swishStreak = 0;
    int highestSwishStreak = 0;
    int nonSwishStreak = 0;
    int highestNonSwishStreak = 0;
    int highestRotationBetweenHoops = 0;
    float timePlayed = 0;
    float currentTimePlayed = 0;
    int gamesPlayed = 0;
    int challengesPlayed = 0;
    int secondChances = 0;
    Ref<Challenge> currentChallenge;
    bool inEndless = true;
    int score = 0;
    int multiplicator = 1;
    // A game that ends with a second chance offered and then declined is over twice; its stretch counts once.
    bool stretchCounted = false;
};

}  // namespace hoop_flap
