/*
 * Keeps the current score in memory, and the best score and the money in the store. Changes go
 * through `SetScore` and `SetMoney`, which write first and raise events afterwards, so listeners
 * read the new figures.
 */
#include "framework/GameFramework/SimpleGame/score_manager.h"

#include "engine/services/store.h"
#include "framework/GameFramework/singleton.h"

namespace GameFramework::SimpleGame {

int ScoreManager::BestScore() {
    return Saved().GetInt(bestScore_saveKey, 0);
}

void ScoreManager::OnAwake() {
    TakeSingletonSlot(instance, *this);
}

void ScoreManager::OnAwakeEnd() {
    ReleaseSingletonSlot(instance, *this);
}

void ScoreManager::OnLoadGame() {
    SetScore(0);
    highScoreBeaten = false;
}

void ScoreManager::AddScore(int value) {
    SetScore(SaturatingAdd(score, value));
}

void ScoreManager::SetScore(int value) {
    score = value;
    // Only a higher score counts: with a best of 50, another 50 writes nothing, while 51 is stored
    // at once, in mid-play.
    if (BestScore() < value) {
        Saved().SetInt(bestScore_saveKey, value);
        onBestScoreChange.Raise();
        highScoreBeaten = true;
    }
    onScoreChange.Raise();
}

int MoneyManager::Money() {
    return Saved().GetInt(money_saveKey, 0);
}

void MoneyManager::Awake() {
    TakeSingletonSlot(instance, *this);
}

void MoneyManager::OnDestroy() {
    ReleaseSingletonSlot(instance, *this);
}

void MoneyManager::SetMoney(int value) {
    Saved().SetInt(money_saveKey, value);
    onMoneyChange.Raise();
}

void MoneyManager::AddMoney(int value) {
    // Starts from the stored balance and stops at the limit of `int` instead of overflowing.
    SetMoney(SaturatingAdd(Money(), value));
}

}  // namespace GameFramework::SimpleGame
