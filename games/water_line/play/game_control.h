#pragma once

#include "games/water_line/base/event_dispatcher.h"
#include "shell/water_singleton.h"

class Camera;
class MeshRenderer;

namespace water_line {

class MainCoffeeAni;
class MapElement;

enum class GameState { Unload, Load, Start, Flowing, End, WinLVL, Pause };

/// Asks for a state through the hub, so that the views hear of it too.
void RequestState(GameState state);

/// Takes a level from its loading through play to its end.
class GameControl final : public shell::WaterSingleton<GameControl> {
public:
    GameState gameSte = GameState::Unload;
    Ref<MeshRenderer> metaballPlane;
    Ref<MainCoffeeAni> mainCoffeeAni;
    Ref<Camera> coffeeAniCamera;
    /// The level's hint has been granted, and shows again after a restart.
    bool isShowPromptLine = false;

    /// The player's crown total.
    int StarNum() const { return starNum; }
    void SetStarNum(int value);
    bool IsFirstPromptComplete() const { return isFirstPromptComplete; }
    void SetIsFirstPromptComplete(bool value) { isFirstPromptComplete = value; }

    void SwitchGameState(GameState state);
    void ClearGame();
    void ClearGameState();
    void RestartGame();
    /// False, with a toast, on the last level.
    bool NextGame();
    /// The crowns that the strokes drawn so far would earn.
    int CheckCrown() const;
    void ShowMainCoffeeAni(bool show);

private:
    void Start() override;
    void OnRefreshGameState(const Payload& state);
    void StartPlayFlow(const Payload& /*unused*/);
    void SetWaterColor(const Payload& hexText);
    void LoadGame();
    void StartLevel();
    void WinLevel();
    Routine ShowScore(int level, int crowns);

    int starNum = 0;
    Ref<MapElement> curMap;
    Ref<Camera> gameCamera;
    bool isFirstPromptComplete = false;
};

}  // namespace water_line
