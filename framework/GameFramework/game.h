#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/ui/pointer.h"

namespace GameFramework {

enum class EGameState { Cover = 0, Play = 1, GameOver = 2 };
enum class EGameRestartMode { HardSceneReload = 0, ManagedRestart = 1 };

/// What the `Game` tells each registered behaviour, in registration order.
class IGameBehaviour {
public:
    virtual ~IGameBehaviour() = default;
    virtual void NotifyLoadGame() = 0;
    virtual void NotifyLoadGameEnd() = 0;
    virtual void NotifyGameStart() = 0;
    virtual void NotifyGameOver() = 0;
};

/// Runs the plays of one scene: load, start, game over, restart. It keeps the registry of the scene's behaviours.
class Game : public Component {
public:
    bool immediateStart = false;
    float delayBeforeCanRestart = 0.5f;  // seconds after a game over
    EGameRestartMode restartMode = EGameRestartMode::HardSceneReload;

    static inline Event<> onLoadGame;
    static inline Event<> onLoadGameEnd;
    static inline Event<> onGameStart;
    static inline Event<> onGameOver;
    static inline Event<> onGameStateChange;
    static inline Ref<Game> instance;

    static Game* Instance() { return instance.Get(); }

    bool IsFirstGameLoad() const { return firstGameLoad; }
    bool IsGameLoadedAtLeastOnce() const { return gameLoadedAtLeastOnce; }
    bool IsGameLoaded() const { return gameLoaded; }
    bool IsGameStarted() const { return gameStarted; }
    bool IsGameOver() const { return gameOver; }
    bool CanRestart() const { return gameOver && timeSinceGameOver >= delayBeforeCanRestart; }
    EGameState State() const;
    float PlayTime() const { return playTime; }
    float TimeSinceGameOver() const { return timeSinceGameOver; }

    void LoadGame();
    /// `LoadGame`, unless a game was ever loaded.
    void CallFirstLoadGame();
    /// The end of the loaded game, if there is one.
    void CallManualLoadGameEnd();
    void GameStart();
    void GameOver();
    void CancelGameOver();
    void Restart();
    /// Clears the game-over flag, as a granted continue does, and says so.
    void ClearGameOverForContinue();

    void Register(IGameBehaviour& behaviour);
    void Unregister(IGameBehaviour& behaviour);
    /// Loads "MainScene" when the app has one; otherwise only logs.
    void BackMM();

    /// The registry as it stands, absent entries included, for tests and tools.
    size_t RegisteredCount() const { return gameBehaviours.size(); }

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void LoadGameEnd();
    /// Notifies every behaviour in the registry. Changes that arrive meanwhile wait in the queues.
    void Walk(void (IGameBehaviour::*notify)());
    void ApplyQueues();

    std::vector<Ref<IGameBehaviour>> gameBehaviours;
    std::vector<Ref<IGameBehaviour>> gamebehavioursToUnregister;
    std::vector<Ref<IGameBehaviour>> gamebehavioursToRegister;
    int walkDepth = 0;
    bool firstGameLoadEnd = false;
    bool firstGameLoad = true;
    bool gameLoaded = false;
    bool gameLoadedAtLeastOnce = false;
    bool gameStarted = false;
    bool gameOver = false;
    float playTime = 0;
    float timeSinceGameOver = 0;
};

/// The base of a framework component. Subclasses override the hooks, never the engine's callbacks that this uses.
class GameBehaviour : public Component, public IGameBehaviour {
public:
    /// True during the behaviour's first `OnLoadGame`.
    bool FirstLevelStart() const { return firstLevelLoad; }
    bool HaveLevelStartAtLeastOnce() const { return haveBehaviourKnownAGameLoadAtLeastOnce; }
    bool Started() const { return started; }
    bool Awaken() const { return awaken; }
    GameFramework::Game* Game() const { return GameFramework::Game::Instance(); }
    bool HoldsLoadedGame() const { return gameLoaded; }

    void NotifyLoadGame() override;
    void NotifyLoadGameEnd() override;
    void NotifyGameStart() override;
    void NotifyGameOver() override;

protected:
    virtual void OnLoadGame() {}
    virtual void OnLoadGameEnd() {}
    virtual void OnGameStart() {}
    virtual void OnGameOver() {}
    virtual void OnAwake() {}
    virtual void OnAwakeEnd() {}
    virtual void OnStart() {}
    virtual void OnStartEnd() {}

private:
    void Awake() final;
    void Start() final;
    void OnEnable() final;
    void OnDestroy() final;

    void LateLoadCheck();
    void DoLoadGame();
    void DoLoadGameEnd();
    void DoGameStart();

    bool awaken = false;
    bool started = false;
    bool destroyed = false;
    bool levelLoadedWhenInactive = false;
    bool gameStartedBeforeLoad = false;
    bool firstLevelLoad = true;
    bool haveBehaviourKnownAGameLoadAtLeastOnce = false;
    bool gameLoaded = false;
    bool gameStarted = false;
};

/// The full-screen touch catcher: the first touch starts the game, a touch after a game over restarts it. Its node
/// needs a pointer target.
class GameScreenButton : public Component, public ui::PointerHandler {
public:
    bool handleRestart = false;
    bool ignoreNextDown = false;

    static inline Event<> onDown;
    static inline Ref<GameScreenButton> instance;
    static GameScreenButton* Instance() { return instance.Get(); }

    void TriggerDown();
    void OnPointerDown(const ui::Pointer& pointer) override;

private:
    void Awake() override;
    void OnDestroy() override;
};

/// Loads the first game when the scene starts.
class CallFirstLoadGame_OnStart : public Component {
private:
    void Start() override;
};

}  // namespace GameFramework
