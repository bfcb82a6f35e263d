#pragma once

#include <functional>
#include <vector>

#include "engine/core/node.h"

namespace ui {
class RecyclingList;
}

namespace water_line {

class DataItemBase;

inline constexpr int kCellsPerRow = 3;
inline constexpr auto kRowTemplate = "ItemKastel1";

/// A crown mark: its place, its empty shape and the crown itself.
struct CrownItem {
    Ref<Node> objItem;
    Ref<Node> objCrownBg;
    Ref<Node> objCronwIcon;
};

class IViewItemBase {
public:
    virtual ~IViewItemBase() = default;
    virtual void InitView() = 0;
    virtual void SetItemData(DataItemBase& data, int itemIndex) = 0;
};

/// One cell of a list.
class ViewItemBase : public Component, public IViewItemBase {
public:
    /// Once, before it is first filled.
    void InitView() override {}
    void SetItemData(DataItemBase& /*data*/, int /*itemIndex*/) override {}
};

/// One row of a list.
class GroupItem final : public Component {
public:
    std::vector<Ref<ViewItemBase>> mItemList;  // from left to right

    /// Sets the cells up, the first time only.
    void Init();

private:
    bool isInitialised = false;
};

/// Lays out `count` items, numbered from `firstIndex`, in rows of three. A cell without data is hidden.
void FillList(ui::RecyclingList& list, int count, int firstIndex, std::function<DataItemBase*(int index)> dataAt);

}  // namespace water_line
