/*
 * Runs the home screen: it restores the sound setting, wires the buttons and clears the game on
 * opening. Start asks for the load state and closes the view a moment later, while the level and
 * shop buttons switch to other views.
 */
#include "games/water_line/views/start_view.h"

#include "engine/ui/graphic.h"
#include "games/water_line/base/asset_paths.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/base/play_sound_manager.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/data/player_prefs_tools.h"
#include "games/water_line/play/game_control.h"
#include "shell/house_ads/my_ads.h"

namespace water_line {
namespace {

constexpr float kCloseDelay = 0.1f;

}  // namespace

void StartView::BindElement() {
    GoldView::BindElement();
    picSound = FindComponet<ui::Image>("btnSound");
    // Sound is on until the player has saved a choice.
    isSound = PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Sound, true);
    // Needs `picSound`, so the image is looked up first.
    ApplySound();

    BindButton("btnStartGame", [this] { OnStartClick(); });
    BindButton("btnLevel", [this] { OnLevelClick(); });
    BindButton("btnRating", &OpenStorePage);
    BindButton("btnSound", [this] { OnSoundClick(); });
    BindButton("btnShop", [this] { SwitchTo(AssetsMgr::ShopView); });
    BindButton("AddGold", [this] { SwitchTo(AssetsMgr::ShopView); });
    ListenToGold();
}

void StartView::OnOpen() {
    GoldView::OnOpen();
    GameControl::Instance()->ClearGame();
}

void StartView::ToCloseMenu() {
    GoldView::ToCloseMenu();
    GameControl::Instance()->ShowMainCoffeeAni(false);
}

void StartView::OnStartClick() {
    shell::MyAds::instance->ShowDelay(shell::MyAds::_SHOW_TOP_RIGHT);
    CommonTools::PlayButtonSound();
    RequestState(GameState::Load);
    // The view stays open for another 0.1 seconds after the state is requested.
    StartRoutine(CloseSoon());
}

Routine StartView::CloseSoon() {
    co_await Seconds(kCloseDelay);
    ToCloseMenu();
}

void StartView::OnLevelClick() {
    shell::MyAds::instance->ShowDelay(shell::MyAds::_SHOW_TOP_RIGHT);
    SwitchTo(AssetsMgr::LevelView);
}

void StartView::OnSoundClick() {
    isSound = !isSound;
    ApplySound();
    // Saved at once, so the next `BindElement` reads the same choice.
    PlayerPrefsTools::SetData(PlayerPrefsTools::Option_Sound, isSound);
}

// One flag switches music and effects together, and the icon follows it.
void StartView::ApplySound() {
    PlaySoundManager::Instance->SetMusic(isSound);
    PlaySoundManager::Instance->SetSound(isSound);
    picSound->sprite = LoadIcon(isSound ? "UI_Icon_SY_01" : "UI_Icon_SY_02");
}

}  // namespace water_line
