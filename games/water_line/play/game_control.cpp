/*
 * Moves a level through its states. `RequestState` raises an event, and `SwitchGameState` answers
 * it by loading, starting, pouring, winning or restarting. A load clears the old level, builds the
 * map and requests Start; the pour ends in WinLVL or in End, which loads the same level again.
 * `curMap` and `gameSte` are shared by these steps, and delayed callbacks check `gameSte` because
 * the player may have moved on meanwhile.
 */
#include "games/water_line/play/game_control.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/analytics.h"
#include "games/water_line/base/asset_paths.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/base/play_sound_manager.h"
#include "games/water_line/data/item_temp_data_module.h"
#include "games/water_line/data/level_data_module.h"
#include "games/water_line/data/player_prefs_tools.h"
#include "games/water_line/data/water_game_manager.h"
#include "games/water_line/level/map_element.h"
#include "games/water_line/play/draw_line_manager.h"
#include "games/water_line/play/flow_object_generator.h"
#include "games/water_line/play/main_coffee_ani.h"
#include "games/water_line/ui/overlays.h"
#include "games/water_line/ui/water_ui_manager.h"
#include "games/water_line/views/play_view.h"
#include "games/water_line/views/score_view.h"

namespace water_line {
namespace {

constexpr float kCelebrationTime = 2;
/// The crown count that asks for the upgrade popup in place of the result view.
constexpr int kUpgradeOffer = 5;

LevelDataModule& Levels() {
    return Module<LevelDataModule>();
}

}  // namespace

// Changes nothing by itself: the state moves when `GameControl` hears the event, so its `Start`
// must have run.
void RequestState(GameState state) {
    Raise(EventNameList::Event_RefreshGameState, state);
}

void GameControl::Start() {
    Listen(EventNameList::Event_RefreshGameState, {*this, &GameControl::OnRefreshGameState});
    Listen(EventNameList::Event_StartGeneratorFlowObj, {*this, &GameControl::StartPlayFlow});
    Listen(EventNameList::Event_SelectWaterColorChange, {*this, &GameControl::SetWaterColor});

    // A missing or negative saved amount becomes `Gold_Normal`, while a saved 0 stays 0.
    const int gold = PlayerPrefsTools::GetInt(PlayerPrefsTools::Player_Gold, GameConfigs::Gold_Normal);
    WaterGameManager::Instance().DoConsume(ItemType::Gold, gold < 0 ? GameConfigs::Gold_Normal : gold, true);
    SetStarNum(std::max(PlayerPrefsTools::GetInt(PlayerPrefsTools::UnlockLevelStarNum, 0), 0));
    if (const Node* cameraNode = Node::Find("GameCamera")) gameCamera = cameraNode->Get<Camera>();
    SetWaterColor(SelectedIcon(ItemTempType::Water));
}

void GameControl::SetStarNum(int value) {
    starNum = value;
    PlayerPrefsTools::SetData(PlayerPrefsTools::UnlockLevelStarNum, value);
}

void GameControl::OnRefreshGameState(const Payload& state) {
    SwitchGameState(std::any_cast<GameState>(state));
}

void GameControl::SwitchGameState(GameState state) {
    // Set before the switch because the work it starts reads it: `LoadGame` gives up unless the
    // state is Load, and the generator's `CheckResult` unless it is Flowing. A case may also
    // request a further state, which must not be overwritten afterwards.
    gameSte = state;
    switch (state) {
        case GameState::Load: LoadMask::Load([] { Instance()->LoadGame(); }); break;
        case GameState::Start: StartLevel(); break;
        case GameState::Flowing: Raise(EventNameList::Event_StartGeneratorFlowObj, true); break;
        case GameState::End: RestartGame(); break;
        case GameState::WinLVL: WinLevel(); break;
        case GameState::Unload:
        case GameState::Pause: break;
    }
}

void GameControl::LoadGame() {
    // `LoadMask` runs this as a callback, and by then the level may have been left.
    if (gameSte != GameState::Load) return;
    ClearGame();

    LevelDataItem* level = Levels().GetSelectLevelData();
    // `ClearGame` has just emptied `curMap`, so a missing level and a map that fails to load both
    // end in the branch below. The state then stays Unload. Past that branch `level` is not null.
    if (level) curMap = MapControl::Instance()->LoadMap(MapControl::MapID());
    if (!curMap) {
        Log::Error(fmt::format("Level {} cannot be loaded", Levels().NowSelectLevel()));
        WaterUIManager::Instance()->CloseUI(AssetsMgr::PlayView);
        WaterUIManager::Instance()->CloseUI(AssetsMgr::LevelView);
        ReturnToStartView();
        return;
    }
    curMap->SetData(*level);
    if (!level->IsEnterLevel()) level->SetIsEnterLevel(true);
    RequestState(GameState::Start);
}

void GameControl::StartLevel() {
    if (auto* view = OpenView<PlayView>()) view->SetMap(*curMap);
    WaterUIManager::Instance()->CloseUI(AssetsMgr::LevelView);

    DrawLineManager& drawing = *DrawLineManager::Instance;
    // Undoes the lock that `ClearGame` put on drawing.
    drawing.SetIsDrawLineEnable(true);
    const bool guided = drawing.ShowGuide();
    if (isShowPromptLine) drawing.StartPrompt();
    // The finger hint is for levels where neither the guide nor the prompt line shows the way.
    if (!guided && !isShowPromptLine) Raise(EventNameList::Event_OnShowPromptFinger, true);
    PlayerPrefsTools::MarkOnce(fmt::format("Level_{0}_EnterNum", Levels().NowSelectLevel()));
}

void GameControl::StartPlayFlow(const Payload&) {
    // Needs a loaded map, so Flowing may be requested only after `LoadGame` has succeeded.
    FlowObjectGenerator::Instance()->StartGenerator(curMap->emission, curMap->emissList, curMap->listCup);
}

void GameControl::WinLevel() {
    PlaySoundManager::Instance->PlayAudio("PackFull", 1);
    // Comes before `CheckCrown`, so that a stroke still being drawn is cut off and counted in the
    // length.
    DrawLineManager::Instance->SetIsDrawLineEnable(false);
    // Level and crowns are fixed now and passed by value, since both the selection and the strokes
    // can change during the celebration.
    StartRoutine(ShowScore(Levels().NowSelectLevel(), CheckCrown()));
}

Routine GameControl::ShowScore(int level, int crowns) {
    co_await Seconds(kCelebrationTime);
    if (gameSte != GameState::WinLVL) {
        // The cup filled while the player was already on the way out.
        Levels().OnLevelPassed(level, crowns);
        co_return;
    }
    LoadMask::Load([level, crowns] {
        WaterUIManager::Instance()->CloseUI(AssetsMgr::PlayView);
        // This branch returns without calling `OnLevelPassed`.
        if (crowns == kUpgradeOffer) {
            OpenView(AssetsMgr::StarUpView);
            return;
        }
        if (auto* view = OpenView<ScoreView>()) view->SetCrownCount(crowns);
        Levels().OnLevelPassed(level, crowns);
    });
}

int GameControl::CheckCrown() const {
    const float length = DrawLineManager::Instance->GetAllLineLength();
    const LevelDataItem* level = Levels().GetSelectLevelData();
    // Tries the highest crown count first and takes the first limit that the length stays below.
    // With limits of 10 for three crowns and 20 for two, a length of 12 earns two, and exactly 20
    // earns one. Without level data the result is 1.
    for (int crowns = kMaxCrowns; level && crowns > 1; --crowns) {
        if (length < level->CrownLimit(crowns)) return crowns;
    }
    return 1;
}

void GameControl::ClearGameState() {
    gameSte = GameState::Unload;
    curMap = nullptr;
}

void GameControl::ClearGame() {
    // First, since it hands a stroke in progress over to the list that is cleared below.
    DrawLineManager::Instance->SetIsDrawLineEnable(false);
    // Leaves Flowing before anything is removed, so that drops leaving cups during the cleanup
    // cannot decide the level.
    ClearGameState();
    MapControl::Instance()->ClearAll();
    FlowObjectGenerator::Instance()->ClearAll();
    DrawLineManager::Instance->ClearAll();
}

void GameControl::RestartGame() {
    Analytics::LogEvent("Level", "Lose", std::to_string(Levels().NowSelectLevel()));
    // Clears at once, without waiting for the load mask; `LoadGame` clears again later.
    ClearGame();
    RequestState(GameState::Load);
}

bool GameControl::NextGame() {
    const int next = Levels().NowSelectLevel() + 1;
    // Checked before anything is cleared, so that on the last level the current game stays as it
    // is.
    if (Levels().LastLevel() < next) {
        TipsView::ShowTips(GameConfigs::Tips_MaxLevel);
        return false;
    }
    ClearGame();
    // Has to precede the request, because `LoadGame` loads whichever level is selected.
    Levels().SetNowSelectLevel(next);
    Analytics::LogEvent("Level", "Win", std::to_string(next));
    RequestState(GameState::Load);
    return true;
}

void GameControl::SetWaterColor(const Payload& hexText) {
    // The payload must hold a `std::string`; another type, even a string literal, makes the cast
    // throw. The material is shared, so whatever else uses it changes colour too.
    metaballPlane->SharedMaterial()->Set("_WaterColor", CommonTools::HexToColor(std::any_cast<std::string>(hexText)));
}

void GameControl::ShowMainCoffeeAni(bool show) {
    mainCoffeeAni->node().SetActive(show);
    coffeeAniCamera->node().SetActive(show);
    if (show) mainCoffeeAni->StartGenerator();
}

}  // namespace water_line
