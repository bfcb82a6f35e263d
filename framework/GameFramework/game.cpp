/*
 * Drives the game through load, start, game over and the end of a load. `Game` sets its flags
 * first, then walks the registered behaviours, then raises the static events, so both audiences
 * see the new state. `GameBehaviour` turns these notifications into hooks and catches up on a load
 * or start it missed by appearing late or being inactive. `GameScreenButton` turns presses into
 * starts and restarts.
 */
#include "framework/GameFramework/game.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "framework/GameFramework/singleton.h"
#include "shell/ads/ads_all.h"

namespace GameFramework {

// Game

EGameState Game::State() const {
    // Checked first, so a game that was over reads as cover once `LoadGameEnd` has cleared
    // `gameStarted`.
    if (!gameStarted) return EGameState::Cover;
    return gameOver ? EGameState::GameOver : EGameState::Play;
}

void Game::Awake() {
    // The first game keeps the slot, and a later one removes its own node.
    if (instance && instance.Get() != this) {
        node().Destroy();
        return;
    }
    instance = this;
}

void Game::OnDestroy() {
    // A removed duplicate must not empty the slot that the first game holds.
    if (instance.Get() == this) instance = nullptr;
}

void Game::Update() {
    if (gameStarted && !gameOver) playTime += Time::Delta();
    if (gameOver) timeSinceGameOver += Time::Delta();
}

void Game::Walk(void (IGameBehaviour::*notify)()) {
    // A depth rather than a flag, because a hook may start another walk, for instance by calling
    // `GameStart` during a load. Only the outermost walk applies the queues.
    ++walkDepth;
    // The registry does not change while a walk is under way, so an index stays valid.
    for (size_t i = 0; i < gameBehaviours.size(); ++i) {
        if (IGameBehaviour* behaviour = gameBehaviours[i].Get()) (behaviour->*notify)();
    }
    if (--walkDepth == 0) ApplyQueues();
}

void Game::ApplyQueues() {
    // Additions come before removals, so a behaviour that registered and unregistered during the
    // same walk ends up outside the registry.
    for (const Ref<IGameBehaviour>& added : gamebehavioursToRegister) {
        if (added) gameBehaviours.push_back(added);
    }
    gamebehavioursToRegister.clear();
    for (const Ref<IGameBehaviour>& removed : gamebehavioursToUnregister) {
        const auto found = std::ranges::find(gameBehaviours, removed);
        if (found != gameBehaviours.end()) gameBehaviours.erase(found);
    }
    gamebehavioursToUnregister.clear();
    std::erase_if(gameBehaviours, [](const Ref<IGameBehaviour>& entry) { return !entry; });
}

void Game::Register(IGameBehaviour& behaviour) {
    (walkDepth > 0 ? gamebehavioursToRegister : gameBehaviours).emplace_back(&behaviour);
}

void Game::Unregister(IGameBehaviour& behaviour) {
    // Erasing now would shift the entries under the running index and make the walk skip one.
    if (walkDepth > 0) {
        gamebehavioursToUnregister.emplace_back(&behaviour);
        return;
    }
    const auto found =
        std::ranges::find_if(gameBehaviours, [&](const auto& entry) { return entry.Get() == &behaviour; });
    if (found != gameBehaviours.end()) gameBehaviours.erase(found);
}

void Game::LoadGame() {
    // A load on top of another ends the old one first, so behaviours get `OnLoadGameEnd` before
    // the next `OnLoadGame`.
    if (gameLoaded) LoadGameEnd();
    playTime = 0;
    gameLoaded = true;
    // `firstGameLoad` holds through the whole first load and falls at the second.
    if (firstGameLoadEnd) firstGameLoad = false;
    gameOver = false;
    // Set before the walk: a behaviour that awakes during it is only queued, but still loads
    // through `LateLoadCheck`.
    gameLoadedAtLeastOnce = true;
    Walk(&IGameBehaviour::NotifyLoadGame);
    onLoadGame.Raise();
    firstGameLoadEnd = true;
    if (immediateStart) GameStart();
    // With `immediateStart`, `GameStart` may have raised this event already, so listeners must
    // bear hearing it twice.
    onGameStateChange.Raise();
}

void Game::CallFirstLoadGame() {
    if (!gameLoadedAtLeastOnce) LoadGame();
}

void Game::CallManualLoadGameEnd() {
    if (gameLoaded) LoadGameEnd();
}

void Game::LoadGameEnd() {
    gameLoaded = false;
    gameStarted = false;
    Walk(&IGameBehaviour::NotifyLoadGameEnd);
    onLoadGameEnd.Raise();
}

void Game::GameStart() {
    if (gameStarted) return;
    gameStarted = true;
    Walk(&IGameBehaviour::NotifyGameStart);
    onGameStart.Raise();
    onGameStateChange.Raise();
}

void Game::GameOver() {
    if (gameOver) return;
    gameOver = true;
    timeSinceGameOver = 0;
    Walk(&IGameBehaviour::NotifyGameOver);
    onGameOver.Raise();
    onGameStateChange.Raise();
}

void Game::CancelGameOver() {
    if (!gameOver) return;
    // `gameStarted` and `playTime` are left alone, so a started game returns to play with its time
    // kept. Behaviours are not walked; only the event tells of it.
    gameOver = false;
    onGameStateChange.Raise();
}

void Game::ClearGameOverForContinue() {
    CancelGameOver();
}

void Game::Restart() {
    // A managed restart loads the game again within the same scene; otherwise the current scene
    // itself is loaded again.
    if (restartMode == EGameRestartMode::ManagedRestart) {
        LoadGame();
    } else {
        Scenes::Load(Scenes::CurrentName());
    }
}

void Game::BackMM() {
    constexpr const char* kMainScene = "MainScene";
    if (!Scenes::Exists(kMainScene)) {
        Log::Warning("There is no scene named MainScene to go back to.");
        return;
    }
    Scenes::Load(kMainScene);
}

// GameBehaviour

void GameBehaviour::Awake() {
    if (awaken) return;
    if (GameFramework::Game* game = Game()) game->Register(*this);
    OnAwake();
    // Set after `OnAwake` and before the late load, so `OnLoadGame` can rely on what `OnAwake`
    // prepared.
    awaken = true;
    LateLoadCheck();
}

void GameBehaviour::Start() {
    if (started) return;
    OnStart();
    started = true;
    // Catches up on a start that came before this behaviour's own `Start`; if its start was
    // already handled, `DoGameStart` returns early.
    if (GameFramework::Game* game = Game(); game && game->IsGameStarted()) DoGameStart();
}

void GameBehaviour::OnEnable() {
    if (levelLoadedWhenInactive) LateLoadCheck();
}

void GameBehaviour::OnDestroy() {
    // Undoes `Start` before `Awake`, and only the steps that really ran.
    if (started) {
        OnStartEnd();
        started = false;
    }
    if (awaken) {
        if (GameFramework::Game* game = Game()) game->Unregister(*this);
        OnAwakeEnd();
        awaken = false;
    }
    // Turns away load and start notifications that might still come, since unregistering during a
    // walk is only queued.
    destroyed = true;
}

void GameBehaviour::LateLoadCheck() {
    if (GameFramework::Game* game = Game(); game && game->IsGameLoadedAtLeastOnce()) DoLoadGame();
}

void GameBehaviour::NotifyLoadGame() {
    // Without this, the start that follows the new load would be dropped by the guard in
    // `DoGameStart`.
    gameStarted = false;
    DoLoadGame();
}

void GameBehaviour::DoLoadGame() {
    if (destroyed || gameLoaded) return;
    // The first load needs an enabled behaviour on an active node; otherwise it is noted and made
    // up for in `OnEnable`. After one load, later ones reach the behaviour even while inactive.
    if ((Enabled() && node().ActiveInTree()) || haveBehaviourKnownAGameLoadAtLeastOnce) {
        gameLoaded = true;
        OnLoadGame();
        firstLevelLoad = false;
        haveBehaviourKnownAGameLoadAtLeastOnce = true;
        levelLoadedWhenInactive = false;
        // The start was heard before the load and only noted. Clearing `gameStarted` lets
        // `DoGameStart` pass its guard again, and this time `OnGameStart` runs.
        if (gameStartedBeforeLoad) {
            gameStarted = false;
            DoGameStart();
        }
    } else {
        levelLoadedWhenInactive = true;
    }
}

void GameBehaviour::NotifyLoadGameEnd() {
    DoLoadGameEnd();
}

void GameBehaviour::DoLoadGameEnd() {
    if (destroyed || !gameLoaded) return;
    gameLoaded = false;
    gameStartedBeforeLoad = false;
    OnLoadGameEnd();
}

void GameBehaviour::NotifyGameStart() {
    DoGameStart();
}

void GameBehaviour::DoGameStart() {
    if (destroyed || gameStarted) return;
    gameStarted = true;
    if (gameLoaded) {
        OnGameStart();
    } else {
        gameStartedBeforeLoad = true;
    }
}

void GameBehaviour::NotifyGameOver() {
    // Lets a later start pass the guard in `DoGameStart`.
    gameStarted = false;
    OnGameOver();
}

// GameScreenButton

void GameScreenButton::Awake() {
    if (!TakeSingletonSlot(instance, *this)) return;
    const bool touchHeld = std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return !touch.IsOver(); });
    // A press already held when the button appears, perhaps from the previous screen, must not
    // start the game.
    ignoreNextDown = Input::PointerHeld() || touchHeld;
}

void GameScreenButton::OnDestroy() {
    ReleaseSingletonSlot(instance, *this);
}

void GameScreenButton::OnPointerDown(const ui::Pointer& /*pointer*/) {
    TriggerDown();
}

void GameScreenButton::TriggerDown() {
    // Swallows one press entirely, without raising `onDown`.
    if (ignoreNextDown) {
        ignoreNextDown = false;
        return;
    }
    if (Game* game = Game::Instance()) {
        if (handleRestart && game->CanRestart()) {
            if (shell::AdsAll::Instance) shell::AdsAll::Instance->ShowInterstitial();
            game->Restart();
        } else if (!game->IsGameStarted()) {
            game->GameStart();
        }
    }
    // Raised after the game has reacted, and also when there is no game.
    onDown.Raise();
}

// CallFirstLoadGame_OnStart

void CallFirstLoadGame_OnStart::Start() {
    // With several of these in a scene, the first one loads and the others find it done.
    if (Game* game = Game::Instance(); game && !game->IsGameLoadedAtLeastOnce()) game->LoadGame();
}

}  // namespace GameFramework
