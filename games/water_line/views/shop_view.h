#pragma once

#include <array>

#include "games/water_line/ui/list_items.h"
#include "games/water_line/ui/ui_mediator.h"

namespace water_line {

class ItemTempData;
class ShopItemData;

/// Sells water colours, flowers and pens for gold, and lets the player choose among those that are owned.
class ShopView final : public GoldView {
public:
    static constexpr auto kName = "ShopView";
    /// The values of the item types.
    enum class ListType { Flower, Water, Pen };

    void BindElement() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnOpen() override;

private:
    struct Tab {
        Ref<ui::RecyclingList> list;
        Ref<ui::Button> button;
    };

    void BindTab(ListType type, const std::string& listName, const std::string& buttonName);
    void ShowList(ListType type);
    void OnSelectItemID(const Payload& itemType);
    void OnGoldChange(const Payload& gold) override;
    void OnViewVideo(const Payload& outcome);

    std::array<Tab, 3> tabs;  // by `ListType`
};

/// One thing on sale. A tap buys it, or selects it if it is owned.
class ShopItemBase : public ViewItemBase {
public:
    Ref<ui::Image> picSelect;
    Ref<ui::Text> lblMoney;
    Ref<ui::Image> picIcon;
    Ref<ui::Button> btnClick;
    /// Shows while it is not owned.
    Ref<Node> picMask;

    void InitView() override;
    void SetItemData(DataItemBase& data, int itemIndex) override;

private:
    void OnBtnClick();
    void Select();
    bool CanAfford() const;

    // The data modules outlive the scene.
    const ShopItemData* shopItemData = nullptr;
    ItemTempData* itemData = nullptr;
};

class WaterItem final : public ShopItemBase {};
class PenItem final : public ShopItemBase {};
class FlowerItem final : public ShopItemBase {};

}  // namespace water_line
