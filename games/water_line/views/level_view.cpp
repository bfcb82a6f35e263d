/*
 * Shows the levels as a recycling list and starts the one that is tapped. LevelView feeds the rows
 * from LevelDataModule and redraws them on the refresh event; LevelItem draws one row and passes a
 * tap on as the selected level.
 */
#include "games/water_line/views/level_view.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/data/level_data_module.h"
#include "games/water_line/play/game_control.h"

namespace water_line {

void LevelView::BindElement() {
    mLoopListView = FindComponet<ui::RecyclingList>("Scroll View");
    const int levelCount = static_cast<int>(Module<LevelDataModule>().list.size());
    FillList(*mLoopListView, levelCount, 1, [](int id) { return Module<LevelDataModule>().GetDataByID(id); });
    Listen(EventNameList::Event_RefreshLevelItem, {*this, &LevelView::OnRefreshLevelItem});
}

void LevelView::OnRegister() {
    BindButton("btnHome", [this] { GoHome(); });
}

void LevelView::OnRefreshLevelItem(const Payload&) {
    mLoopListView->Refresh();
}

void LevelItem::InitView() {
    btnLevel->onClick.Subscribe(*this, &LevelItem::OnBtnLevelClick);
}

void LevelItem::SetItemData(DataItemBase& data, int /*itemIndex*/) {
    // Rows are reused for other levels, so both the locked and the unlocked look must be set in
    // full each time. Data of another type makes the cast throw.
    levelItem = &dynamic_cast<const LevelDataItem&>(data);
    const bool unlocked = levelItem->IsUnLock();
    lblLevel->SetNumber(levelItem->Data().Level).node().SetActive(unlocked);
    picBg->takesPointers = unlocked;
    btnLevel->SetInteractable(unlocked);
    picLock->node().SetActive(!unlocked);
    groupCrown->SetActive(unlocked);
    // With a count of 2, icons 0 and 1 show and later ones hide.
    for (int i = 0; i < kMaxCrowns; ++i) crownArray[i].objCronwIcon->SetActive(i < levelItem->CrownCount());
}

void LevelItem::OnBtnLevelClick() {
    CommonTools::PlayButtonSound();
    if (!levelItem || !levelItem->IsUnLock()) return;
    // Select first, so that whatever handles Load already finds the new level.
    Module<LevelDataModule>().SetNowSelectLevel(levelItem->Data().Level);
    RequestState(GameState::Load);
}

}  // namespace water_line
