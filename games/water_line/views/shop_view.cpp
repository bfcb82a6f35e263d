/*
 * Fills three shop lists from the shop data and lets their cells sell or select items. A tap
 * changes the item data or the gold and then raises the selection event; the view answers both
 * kinds of change by refreshing lists, which bind their cells again through `SetItemData`.
 * Ownership and selection live in the data modules, to which the cells only hold pointers.
 */
#include "games/water_line/views/shop_view.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/data/player_prefs_tools.h"
#include "games/water_line/data/shop_data_module.h"
#include "games/water_line/ui/overlays.h"

namespace water_line {
namespace {

constexpr Color kShownTab{0, 1, 0, 1};
constexpr Color kTooDear = Color::Hex(0xFF6B6B);  // a red that can be read on the dark price tag

}  // namespace

void ShopView::BindElement() {
    GoldView::BindElement();
    BindButton("btnHome", [this] { GoHome(); });
    BindButton("Get Gold", [] {});
    BindTab(ListType::Water, "WaterList", "btnWater");
    BindTab(ListType::Pen, "PenList", "btnPen");
    BindTab(ListType::Flower, "FlowerList", "btnFlower");
    // The three tabs must be bound first, as `ShowList` goes through each tab's list and button.
    ShowList(ListType::Water);
    Listen(EventNameList::Event_SelectItemID, {*this, &ShopView::OnSelectItemID});
    ListenToGold();
}

void ShopView::BindTab(ListType type, const std::string& listName, const std::string& buttonName) {
    // The tab type serves as array index here and, cast, as item type below, so the two enums must
    // keep equal values.
    Tab& tab = tabs.at(static_cast<size_t>(type));
    tab.list = FindComponet<ui::RecyclingList>(listName);
    tab.button = BindButton(buttonName, [this, type] { ShowList(type); });
    const auto rows = Module<ShopDataModule>().GetDataListByType(static_cast<ItemTempType>(type));
    FillList(*tab.list, static_cast<int>(rows.size()), 0, [rows](int index) { return rows[index]; });
}

void ShopView::OnRegister() {
    Listen(EventNameList::OnViewVideo, {*this, &ShopView::OnViewVideo});
}

void ShopView::OnUnRegister() {
    StopListening(EventNameList::OnViewVideo, {*this, &ShopView::OnViewVideo});
}

void ShopView::OnOpen() {
    GoldView::OnOpen();
    for (const Tab& tab : tabs) tab.list->Refresh();
}

void ShopView::ShowList(ListType type) {
    const Tab& shown = tabs.at(static_cast<size_t>(type));
    for (const Tab& tab : tabs) {
        tab.list->node().SetActive(&tab == &shown);
        tab.button->node().Need<ui::Image>().SetTint(&tab == &shown ? kShownTab : kWhite);
    }
    shown.list->Refresh();
}

void ShopView::OnSelectItemID(const Payload& itemType) {
    // The payload must hold exactly an `ItemTempType`, or the cast throws. A type without a tab
    // falls outside the array and is ignored.
    const auto index = static_cast<size_t>(std::any_cast<ItemTempType>(itemType));
    if (index < tabs.size()) tabs[index].list->Refresh();
}

void ShopView::OnGoldChange(const Payload& gold) {
    GoldView::OnGoldChange(gold);
    for (const Tab& tab : tabs) {
        // Price colours depend on the balance. Hidden lists can wait, since `ShowList` refreshes a
        // list when it shows it.
        if (tab.list->node().Active()) tab.list->Refresh();
    }
}

void ShopView::OnViewVideo(const Payload& outcome) {
    if (!IsReward(outcome)) return;
    GetGoldTween::Play("");
    WaterGameManager::Instance().DoConsume(ItemType::Gold, GameConfigs::Video_GetGold);
}

void ShopItemBase::InitView() {
    btnClick->onClick.Subscribe(*this, &ShopItemBase::OnBtnClick);
}

bool ShopItemBase::CanAfford() const {
    return WaterGameManager::Instance().Gold() >= shopItemData->data.Price;
}

void ShopItemBase::SetItemData(DataItemBase& data, int /*itemIndex*/) {
    shopItemData = &dynamic_cast<const ShopItemData&>(data);
    itemData = Module<ItemTempDataModule>().GetDataByID(shopItemData->data.ItemId);
    node().SetName(fmt::format("Item{}", itemData->Data().ID));
    picSelect->node().SetActive(itemData->IsSelect());
    picMask->SetActive(!itemData->IsHave());

    // Both branches set text and tint, so a reused cell keeps nothing of its last item: blank when
    // selected, "Use" when owned, otherwise the price.
    if (itemData->IsHave()) {
        lblMoney->SetText(itemData->IsSelect() ? "" : "Use").SetTint(kBlack);
    } else {
        lblMoney->SetNumber(shopItemData->data.Price).SetTint(CanAfford() ? kWhite : kTooDear);
    }
    // For water `Icon` is a hex colour, for the others a sprite name.
    if (itemData->Type() == ItemTempType::Water) {
        picIcon->SetTint(CommonTools::HexToColor(itemData->Data().Icon));
    } else {
        picIcon->sprite = LoadIcon(itemData->Data().Icon);
    }
}

void ShopItemBase::OnBtnClick() {
    // Paying refreshes the list, which may hand this cell another item.
    ItemTempData& item = *itemData;
    if (item.IsHave()) {
        Select();
    } else if (CanAfford()) {
        // Ownership comes before payment, so that the refresh caused by paying already draws the
        // item as owned. Buying does not call `Select`; a further tap does.
        item.SetIsHave(true);
        RewardBoxView::Show(item.Data().Icon, static_cast<RewardType>(item.Type()), 0);
        // A negative price counts as 0 and adds no gold: 300 is passed as -300, while -5 is passed
        // as 0.
        WaterGameManager::Instance().DoConsume(ItemType::Gold, -std::max(shopItemData->data.Price, 0));
    } else {
        TipsView::ShowTips(GameConfigs::Tip_NoGold);
        return;
    }
    Raise(EventNameList::Event_SelectItemID, item.Type());
}

void ShopItemBase::Select() {
    const ItemTempType type = itemData->Type();
    // Comparing pointers leaves one item of the type selected, so the module must hand out the
    // same objects here as from `GetDataByID`.
    for (ItemTempData* other : Module<ItemTempDataModule>().GetDataListByType(type))
        other->SetIsSelect(other == itemData);
    if (type == ItemTempType::Water) Raise(EventNameList::Event_SelectWaterColorChange, itemData->Data().Icon);
    if (!SelectionKey(type).empty()) PlayerPrefsTools::SetData(SelectionKey(type), itemData->Data().ID);
}

}  // namespace water_line
