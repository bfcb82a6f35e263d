/*
 * Maps a flat run of items onto rows of cells that the list recycles. The list asks for a row by
 * its index, and the callback takes one, sets its cells up once and refills them.
 */
#include "games/water_line/ui/list_items.h"

#include "engine/ui/scroll_view.h"

namespace water_line {

void GroupItem::Init() {
    if (std::exchange(isInitialised, true)) return;
    for (const auto& cell : mItemList) cell->InitView();
}

void FillList(ui::RecyclingList& list, int count, int firstIndex, std::function<DataItemBase*(int index)> dataAt) {
    // Rounds up, so 7 items take (7 + 2) / 3 = 3 rows, and the last row, from place 6, fills one
    // cell.
    const int rowCount = (count + kCellsPerRow - 1) / kCellsPerRow;
    list.SetRows(rowCount, [=, dataAt = std::move(dataAt)](ui::RecyclingList& source, int rowIndex) -> Node* {
        if (rowIndex < 0) return nullptr;
        Node& row = source.TakeRow(kRowTemplate);
        auto& group = row.Need<GroupItem>();
        group.Init();
        int place = rowIndex * kCellsPerRow;
        for (const auto& cell : group.mItemList) {
            DataItemBase* data = place < count ? dataAt(firstIndex + place) : nullptr;
            // Set both ways, since a reused row may have had this cell hidden.
            cell->node().SetActive(data != nullptr);
            if (data) cell->SetItemData(*data, firstIndex + place);
            ++place;
        }
        return &row;
    });
}

}  // namespace water_line
