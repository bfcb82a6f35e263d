/*
 * Joins the cosmetic items' table rows with what the player owns and has selected. The module's
 * constructor makes one `ItemTempData` per row in table order, and each reads its stored state and
 * may write the first-run defaults. The lookups then scan that list and hand out pointers into it,
 * which hold only as long as `listData` is not resized.
 */
#include "games/water_line/data/item_temp_data_module.h"

#include "games/water_line/data/player_prefs_tools.h"

namespace water_line {

std::string_view SelectionKey(ItemTempType type) {
    switch (type) {
        case ItemTempType::Flower: return PlayerPrefsTools::Player_Select_Flower_ID;
        case ItemTempType::Water: return PlayerPrefsTools::Player_Select_Water_ID;
        case ItemTempType::Pen: return PlayerPrefsTools::Player_Select_Pen_ID;
        default: return "";
    }
}

ItemTempData::ItemTempData(Bean::ItemTemp_Award row)
    : data(std::move(row)),
      type(static_cast<ItemTempType>(data.Type)),
      isHaveKey(fmt::format("{}{}", PlayerPrefsTools::Player_IsHave, data.ID)) {
    // Also writes the value back, so the ownership key exists from the first run on.
    SetIsHave(PlayerPrefsTools::GetBool(isHaveKey, false));
    const std::string_view selectionKey = SelectionKey(type);
    if (PlayerPrefsTools::HasKey(selectionKey)) {
        isSelect = PlayerPrefsTools::GetInt(selectionKey, 0) == data.ID;
    } else if (data.IsNormar == 1) {
        SetIsHave(true);
        isSelect = true;
        // Storing the ID settles the choice for the rows that follow. If pens 3 and 5 are both
        // defaults, 3 is stored here; 5 then finds the key, compares 3 with 5 and stays
        // unselected.
        PlayerPrefsTools::SetData(selectionKey, data.ID);
    }
}

void ItemTempData::SetIsHave(bool value) {
    isHave = value;
    PlayerPrefsTools::SetData(isHaveKey, value);
}

ItemTempDataModule::ItemTempDataModule() : list(Tables().GetItemTemp_AwardModelInstance().GetAllElements()) {
    for (const Bean::ItemTemp_Award& row : list) listData.emplace_back(row);
}

std::vector<ItemTempData*> ItemTempDataModule::GetDataListByType(ItemTempType type) {
    std::vector<ItemTempData*> items;
    for (ItemTempData& item : listData) {
        if (item.Type() == type) items.push_back(&item);
    }
    return items;
}

ItemTempData* ItemTempDataModule::GetDataByID(int id) {
    return FirstWhere(listData, [id](const ItemTempData& item) { return item.Data().ID == id; });
}

ItemTempData* ItemTempDataModule::GetDataByType(ItemTempType type) {
    return FirstWhere(listData, [type](const ItemTempData& item) { return item.Type() == type; });
}

ItemTempData* ItemTempDataModule::GetSelectData(ItemTempType type) {
    ItemTempData* selected =
        FirstWhere(listData, [type](const ItemTempData& item) { return item.Type() == type && item.IsSelect(); });
    // Also covers a stored ID that no longer matches a row of this kind.
    return selected ? selected : GetNormalData(type);
}

ItemTempData* ItemTempDataModule::GetNormalData(ItemTempType type) {
    ItemTempData* normal = FirstWhere(
        listData, [type](const ItemTempData& item) { return item.Type() == type && item.Data().IsNormar == 1; });
    // Groups as `(normal || listData.empty()) ? normal : ...`, so the answer is null only for an
    // empty table. The fallback item may be of another kind.
    return normal || listData.empty() ? normal : &listData.front();
}

std::string SelectedIcon(ItemTempType type) {
    if (const ItemTempData* item = Module<ItemTempDataModule>().GetSelectData(type)) return item->Data().Icon;
    return type == ItemTempType::Water ? "38A6FFFF" : type == ItemTempType::Pen ? "pen_pencil" : "flower_daisy";
}

}  // namespace water_line
