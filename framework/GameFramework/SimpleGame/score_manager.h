#pragma once

#include "framework/GameFramework/game.h"

namespace GameFramework::SimpleGame {

/// The score of the current play, and the best score in the store.
class ScoreManager : public GameBehaviour {
public:
    static inline Event<> onScoreChange;
    static inline Event<> onBestScoreChange;
    static constexpr const char* bestScore_saveKey = "BestScore";
    static inline Ref<ScoreManager> instance;

    static ScoreManager* Instance() { return instance.Get(); }
    /// The stored best; 0 when there is none.
    static int BestScore();

    int Score() const { return score; }
    bool HighScoreBeaten() const { return highScoreBeaten; }
    void AddScore(int value);

protected:
    void OnAwake() override;
    void OnAwakeEnd() override;
    void OnLoadGame() override;

private:
    void SetScore(int value);

    int score = 0;
    bool highScoreBeaten = false;
};

/// A balance kept only in the store.
class MoneyManager : public Component {
public:
    static inline Event<> onMoneyChange;
    static constexpr const char* money_saveKey = "Money";
    static inline Ref<MoneyManager> instance;

    static MoneyManager* Instance() { return instance.Get(); }
    static int Money();

    void AddMoney(int value);

    int money = 0;  // unused: the store holds the balance

private:
    void Awake() override;
    void OnDestroy() override;
    static void SetMoney(int value);
};

}  // namespace GameFramework::SimpleGame
