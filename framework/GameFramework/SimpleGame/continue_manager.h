#pragma once

#include "framework/GameFramework/game.h"

namespace GameFramework::SimpleGame {

/// The second chance after a game over: one continue per play, offered during a countdown and paid by a video.
class ContinueManager : public GameBehaviour {
public:
    int maxContinueByPlay = 1;
    float continueCountdownDuration = 5;  // seconds

    static inline Event<> onContinue;
    static inline Event<bool> onContinueCountdownToggle;
    static inline Event<> onGameOverConfirmed;
    static inline Ref<ContinueManager> instance;

    static ContinueManager* Instance() { return instance.Get(); }

    bool CountdownInProgress() const { return continueCountdownInProgress; }
    float CountdownRemainingTime() const { return continueCountdownRemainingTime; }
    int ContinueUsedThisPlay() const { return continueUsedThisPlay; }
    /// Free without an ad manager in the scene; otherwise whether the shell has a video.
    static bool CanContinue();

    /// The continue button.
    void AskForContinue();
    /// A continue was paid for.
    void Continue();
    /// The game over stands.
    void OnGameOverConfirmed();

protected:
    void OnAwake() override;
    void OnAwakeEnd() override;
    void OnGameOver() override;
    void OnLoadGame() override;
    void OnLoadGameEnd() override;

private:
    void Update() override;
    void StopCountdown();
    void OnRewardedVideoEnd(bool success);

    bool continueCountdownInProgress = false;
    float continueCountdownRemainingTime = 0;
    int continueUsedThisPlay = 0;
};

}  // namespace GameFramework::SimpleGame
