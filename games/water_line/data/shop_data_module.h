#pragma once

#include "games/water_line/data/item_temp_data_module.h"
#include "games/water_line/data/water_game_manager.h"

namespace water_line {

/// One thing on sale.
class ShopItemData final : public DataItemBase {
public:
    explicit ShopItemData(Bean::Shop_Shop row) : data(std::move(row)), type(static_cast<ItemType>(data.Type)) {}

    Bean::Shop_Shop data;
    ItemType type;
};

/// The shop's rows. A lookup that finds nothing answers null.
class ShopDataModule final : public DataModule {
public:
    ShopDataModule();

    /// By the kind of the item on sale; a row that names no item is skipped.
    std::vector<ShopItemData*> GetDataListByType(ItemTempType type);
    ShopItemData* GetDataByItemID(int itemID);
    ShopItemData* GetDataByID(int id);
    ShopItemData* GetDataByIndex(int index);

    std::vector<Bean::Shop_Shop> list;
    std::vector<ShopItemData> listData;
};

/// The lucky wheel's prizes.
class TurntableDataModule final : public DataModule {
public:
    static const std::vector<Bean::Turntable_Award>& GetAllItems();
};

}  // namespace water_line
