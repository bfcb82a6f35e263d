/*
 * Two popups that give something for a watched video. StarUpView begins one crown short of the
 * maximum, and a reward raises that before the popup closes; GetGoldView listens for the outcome
 * itself while it is registered.
 */
#include "games/water_line/views/popups.h"

#include "games/water_line/data/level_data_module.h"
#include "games/water_line/data/water_game_manager.h"
#include "games/water_line/ui/water_ui_manager.h"
#include "games/water_line/views/score_view.h"

namespace water_line {

void StarUpView::BindElement() {
    BindButton("btnSkip", [this] { ToCloseMenu(); });
    BindButton("btnCollect", [] {});
}

void StarUpView::OnOpen() {
    UIMediator::OnOpen();
    starNum = kMaxCrowns - 1;
    RestartTweens();
}

void StarUpView::ToCloseMenu() {
    // The result view opens before the pass is recorded, so it is already listening when its star
    // total has to change. The pass is recorded even if that view could not be opened.
    if (auto* view = OpenView<ScoreView>()) view->SetCrownCount(starNum);
    auto& levels = Module<LevelDataModule>();
    levels.OnLevelPassed(levels.NowSelectLevel(), starNum);
    // The base version does the actual closing; an unqualified call would come back here
    // endlessly.
    UIMediator::ToCloseMenu();
}

void StarUpView::OnViewVideo(const Payload& outcome) {
    if (IsReward(outcome)) OnReward();
}

void StarUpView::OnReward() {
    // Set before closing, because ToCloseMenu reads the number.
    starNum = kMaxCrowns;
    ToCloseMenu();
}

void GetGoldView::BindElement() {
    BindButton("btnSkip", [this] { ToCloseMenu(); });
    BindButton("btnCollect", [] {});
}

void GetGoldView::OnRegister() {
    Listen(EventNameList::OnViewVideo, {*this, &GetGoldView::OnViewVideo});
}

void GetGoldView::OnUnRegister() {
    StopListening(EventNameList::OnViewVideo, {*this, &GetGoldView::OnViewVideo});
}

void GetGoldView::OnViewVideo(const Payload& outcome) {
    if (!IsReward(outcome)) return;
    WaterGameManager::Instance().DoConsume(ItemType::Gold, GameConfigs::Video_GetGold);
    GetGoldTween::Play("");
    ToCloseMenu();
}

}  // namespace water_line
