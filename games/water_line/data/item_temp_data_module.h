#pragma once

#include "engine/core/color.h"
#include "games/water_line/data/data_module.h"

namespace water_line {

/// The kinds of cosmetic item.
enum class ItemTempType { Flower = 0, Water = 1, Pen = 2, Turntable = 4 };

/// Where the selected item of that kind is stored; empty for a kind that has no selection.
std::string_view SelectionKey(ItemTempType type);

/// A water colour, flower or pen, and whether the player owns and uses it.
class ItemTempData {
public:
    /// On the first run, the first default item of a kind becomes owned and selected.
    explicit ItemTempData(Bean::ItemTemp_Award row);

    const Bean::ItemTemp_Award& Data() const { return data; }
    ItemTempType Type() const { return type; }
    bool IsSelect() const { return isSelect; }
    /// In memory only; the shop stores the selection.
    void SetIsSelect(bool value) { isSelect = value; }
    bool IsHave() const { return isHave; }
    void SetIsHave(bool value);

private:
    Bean::ItemTemp_Award data;
    ItemTempType type;
    bool isSelect = false;
    bool isHave = false;
    std::string isHaveKey;
};

/// All cosmetic items. A lookup that finds nothing answers null.
class ItemTempDataModule final : public DataModule {
public:
    ItemTempDataModule();

    std::vector<ItemTempData*> GetDataListByType(ItemTempType type);
    ItemTempData* GetDataByID(int id);
    ItemTempData* GetDataByType(ItemTempType type);
    /// The default item when none is selected.
    ItemTempData* GetSelectData(ItemTempType type);
    /// The table's first item when the kind has no default.
    ItemTempData* GetNormalData(ItemTempType type);

    std::vector<Bean::ItemTemp_Award> list;
    std::vector<ItemTempData> listData;
};

/// The `Icon` of the selected item of that kind, or of the built-in default when the table is empty.
std::string SelectedIcon(ItemTempType type);

}  // namespace water_line
