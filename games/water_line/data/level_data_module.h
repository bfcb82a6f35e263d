#pragma once

#include <optional>
#include <span>

#include "games/water_line/data/data_module.h"

namespace water_line {

/// One level: its row, its crown limits and the player's record on it.
class LevelDataItem final : public DataItemBase {
public:
    /// The key of the line budget in `dicCrown`; keys 2 and 3 are the lengths to stay below for that many crowns.
    static constexpr int kBudgetKey = 1;

    explicit LevelDataItem(Bean::Level_Item row);

    const Bean::Level_Item& Data() const { return data; }
    int CrownCount() const { return crownCount; }
    void SetCrownCount(int value);
    bool IsUnLock() const { return isUnLock; }
    void SetIsUnLock(bool value);
    bool IsEnterLevel() const { return isEnterLevel; }
    void SetIsEnterLevel(bool value);
    static bool IsPromptFirst() { return false; }
    static void PromptLvl() {}

    /// A key that the level lacks reads as 0, which no length stays below.
    float CrownLimit(int key) const;

    std::map<int, float> dicCrown;

private:
    bool isEnterLevel = false;
    std::string saveCrownKey;
    std::string saveEnterLevelKey;
    Bean::Level_Item data;
    int crownCount = 0;
    bool isUnLock = false;
};

/// The player's way through the levels.
class LevelDataModule final : public DataModule {
public:
    LevelDataModule();

    /// The highest level passed.
    static int MaxUnLockLevel() { return maxUnLockLevel; }
    static void SetMaxUnLockLevel(int value);
    int NowSelectLevel();
    void SetNowSelectLevel(int value);
    int NowSelectLevelMapID();
    /// 0 for an empty table.
    int LastLevel() const { return list.empty() ? 0 : list.back().Level; }
    int AllLevelStarNum() const;

    /// These are null when the table has no such level.
    LevelDataItem* GetDataByID(int levelID);
    LevelDataItem* GetSelectLevelData() { return GetDataByID(NowSelectLevel()); }
    static LevelDataItem* BinarySearch(std::span<LevelDataItem> items, int start, int end, int levelID);

    void OnLevelPassed(int levelID, int crownCount);
    /// Keeps the best count.
    void SetLevelCrown(int levelID, int crownCount);

    std::vector<Bean::Level_Item> list;
    std::vector<LevelDataItem> listData;

private:
    static inline int maxUnLockLevel = 0;
    int nowSelectLevel = 0;
};

}  // namespace water_line
