/*
 * Decides whether a game over stands or the player is offered a continue. `OnGameOver` either
 * confirms at once or starts a countdown, which `Update` confirms when it runs out.
 * `AskForContinue` stops the countdown and then continues directly or shows a video, depending on
 * whether there is an ad manager.
 */
#include "framework/GameFramework/SimpleGame/continue_manager.h"

#include "framework/GameFramework/singleton.h"
#include "framework/VornAds/ads_manager.h"
#include "shell/ads/ads_all.h"

namespace GameFramework::SimpleGame {

void ContinueManager::OnAwake() {
    TakeSingletonSlot(instance, *this);
}

void ContinueManager::OnAwakeEnd() {
    ReleaseSingletonSlot(instance, *this);
}

bool ContinueManager::CanContinue() {
    if (!VornAds::AdsManager::Instance()) return true;
    return shell::AdsAll::Instance && shell::AdsAll::Instance->CheckVideoAvailable();
}

void ContinueManager::OnGameOver() {
    // With a maximum of 1, a second game over in the same play is confirmed at once after a
    // continue was used.
    if (!CanContinue() || continueUsedThisPlay >= maxContinueByPlay) {
        OnGameOverConfirmed();
        return;
    }
    continueCountdownInProgress = true;
    continueCountdownRemainingTime = continueCountdownDuration;
    onContinueCountdownToggle.Raise(true);
}

void ContinueManager::Update() {
    if (!continueCountdownInProgress) return;
    continueCountdownRemainingTime -= Time::Delta();
    if (continueCountdownRemainingTime <= 0) {
        // Stopped before confirming, so that listeners find the countdown over and the next update
        // does not confirm again.
        StopCountdown();
        OnGameOverConfirmed();
    }
}

void ContinueManager::StopCountdown() {
    continueCountdownInProgress = false;
    onContinueCountdownToggle.Raise(false);
}

void ContinueManager::AskForContinue() {
    // Once the countdown has stopped, further presses do nothing.
    if (!continueCountdownInProgress) return;
    StopCountdown();
    if (!VornAds::AdsManager::Instance()) {
        Continue();
    } else if (shell::AdsAll::Instance) {
        shell::AdsAll::Instance->ShowVideo();
    }
}

void ContinueManager::Continue() {
    continueCountdownInProgress = false;
    continueUsedThisPlay = SaturatingAdd(continueUsedThisPlay, 1);
    onContinueCountdownToggle.Raise(false);
    // The game over is cleared before `onContinue` is raised, so its listeners find the game
    // running again.
    if (GameFramework::Game* game = Game(); game && game->IsGameOver()) game->ClearGameOverForContinue();
    Log::Info("Continue");
    onContinue.Raise();
}

void ContinueManager::OnGameOverConfirmed() {
    onGameOverConfirmed.Raise();
}

void ContinueManager::OnRewardedVideoEnd(bool success) {
    if (success) {
        Continue();
    } else {
        OnGameOverConfirmed();
    }
}

void ContinueManager::OnLoadGame() {
    if (continueCountdownInProgress) StopCountdown();
    continueUsedThisPlay = 0;
}

void ContinueManager::OnLoadGameEnd() {
    // `Game::LoadGame` ends a loaded game before loading anew, so a restart during the countdown
    // confirms the pending game over here before `OnLoadGame` resets the count.
    if (!continueCountdownInProgress) return;
    StopCountdown();
    OnGameOverConfirmed();
}

}  // namespace GameFramework::SimpleGame
