#pragma once

#include <array>

#include "games/water_line/base/game_configs.h"
#include "games/water_line/ui/list_items.h"
#include "games/water_line/ui/ui_mediator.h"

namespace water_line {

class LevelDataItem;

/// The list of levels.
class LevelView final : public UIMediator {
public:
    static constexpr auto kName = "LevelView";

    void BindElement() override;
    void OnRegister() override;

private:
    void OnRefreshLevelItem(const Payload& /*level*/);

    Ref<ui::RecyclingList> mLoopListView;
};

/// One level in the list: a lock, or its number and its crowns.
class LevelItem final : public ViewItemBase {
public:
    Ref<ui::Text> lblLevel;
    Ref<ui::Image> picBg;
    Ref<ui::Button> btnLevel;
    Ref<ui::Image> picLock;
    Ref<Node> groupCrown;
    std::array<CrownItem, kMaxCrowns> crownArray;

    void InitView() override;
    void SetItemData(DataItemBase& data, int itemIndex) override;

private:
    void OnBtnLevelClick();

    const LevelDataItem* levelItem = nullptr;  // the data modules outlive the scene
};

}  // namespace water_line
