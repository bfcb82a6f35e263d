/*
 * Copies the shop table into wrapped rows once, at construction, and answers lookups by scanning
 * them. The pointers it returns lead into `listData`, so they hold only while that vector is not
 * resized. The kind of an item is not in the shop row itself and is looked up in the item module.
 */
#include "games/water_line/data/shop_data_module.h"

namespace water_line {

ShopDataModule::ShopDataModule() : list(Tables().GetShop_ShopModelInstance().GetAllElements()) {
    for (const Bean::Shop_Shop& row : list) listData.emplace_back(row);
}

std::vector<ShopItemData*> ShopDataModule::GetDataListByType(ItemTempType type) {
    std::vector<ShopItemData*> rows;
    for (ShopItemData& row : listData) {
        const ItemTempData* item = Module<ItemTempDataModule>().GetDataByID(row.data.ItemId);
        if (item && item->Type() == type) rows.push_back(&row);
    }
    return rows;
}

ShopItemData* ShopDataModule::GetDataByItemID(int itemID) {
    ShopItemData* found = FirstWhere(listData, [itemID](const ShopItemData& row) { return row.data.ItemId == itemID; });
    if (!found) Log::Info(fmt::format("itemID = {}", itemID));
    return found;
}

ShopItemData* ShopDataModule::GetDataByID(int id) {
    return FirstWhere(listData, [id](const ShopItemData& row) { return row.data.ID == id; });
}

ShopItemData* ShopDataModule::GetDataByIndex(int index) {
    // `std::ssize` is signed, so the comparison with `index` is too; -1 and the size itself both
    // give null.
    return index >= 0 && index < std::ssize(listData) ? &listData[index] : nullptr;
}

const std::vector<Bean::Turntable_Award>& TurntableDataModule::GetAllItems() {
    return Tables().GetTurntable_AwardModelInstance().GetAllElements();
}

}  // namespace water_line
