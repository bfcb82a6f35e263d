/*
 * Joins the level table with the player's stored progress: crowns, visits, unlocked levels and the
 * current selection. The module's constructor reads the stored limits first and then builds an
 * item per row, since each item works out from them whether it is unlocked. A win enters through
 * `OnLevelPassed`, which raises the unlock limit, settles crowns and stars, and opens the next
 * level. Setters for crowns and unlocking raise an event so that the level's display can refresh.
 */
#include "games/water_line/data/level_data_module.h"

#include "engine/core/strings.h"
#include "games/water_line/base/event_dispatcher.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/data/player_prefs_tools.h"
#include "games/water_line/play/game_control.h"

namespace water_line {
namespace {

// "1,30;2,20.5;" gives 1 to 30 and 2 to 20.5, and the empty piece at the end is skipped. A
// malformed piece is logged and the others still count; a repeated key keeps its last value.
std::map<int, float> ParseCrownTable(const std::string& text) {
    std::map<int, float> limits;
    for (const std::string& piece : Split(text, ';')) {
        if (piece.empty()) continue;
        const auto fields = Split(piece, ',');
        const auto key = ParseInt(fields[0]);
        const auto value = fields.size() > 1 ? ParseFloat(fields[1]) : std::nullopt;
        if (key && value) {
            limits[*key] = *value;
        } else {
            Log::Error(fmt::format("The crown table \"{}\" has a malformed piece", text));
        }
    }
    return limits;
}

}  // namespace

// The keys and the crown table read `row` before `data` takes it over, and the unlock test reads
// `data` afterwards. Initialisers run in the order in which the class declares its members, so
// that order matters.
LevelDataItem::LevelDataItem(Bean::Level_Item row)
    : dicCrown(ParseCrownTable(row.Crown)),
      saveCrownKey(fmt::format("{0}{1}_", PlayerPrefsTools::LevelCrownCount, row.ID)),
      saveEnterLevelKey(fmt::format("{0}{1}_", PlayerPrefsTools::LevelEnterLevel, row.ID)),
      data(std::move(row)),
      crownCount(std::clamp(PlayerPrefsTools::GetInt(saveCrownKey, 0), 0, kMaxCrowns)),
      isUnLock(LevelDataModule::MaxUnLockLevel() >= data.UnlockPreposition) {
    SetIsEnterLevel(PlayerPrefsTools::GetBool(saveEnterLevelKey, false));
}

void LevelDataItem::SetCrownCount(int value) {
    crownCount = value;
    PlayerPrefsTools::SetData(saveCrownKey, value);
    Raise(EventNameList::Event_RefreshLevelItem, data.Level);
}

void LevelDataItem::SetIsUnLock(bool value) {
    isUnLock = value;
    Raise(EventNameList::Event_RefreshLevelItem, data.Level);
}

void LevelDataItem::SetIsEnterLevel(bool value) {
    isEnterLevel = value;
    PlayerPrefsTools::SetData(saveEnterLevelKey, value);
}

float LevelDataItem::CrownLimit(int key) const {
    const auto found = dicCrown.find(key);
    return found == dicCrown.end() ? 0 : found->second;
}

LevelDataModule::LevelDataModule() : list(Tables().GetLevel_ItemModelInstance().GetAllElements()) {
    // Has to be set before the items below are built. With a limit of 4, a level whose
    // `UnlockPreposition` is 4 starts unlocked and one with 5 does not.
    maxUnLockLevel = std::max(PlayerPrefsTools::GetInt(PlayerPrefsTools::MaxUnLockLevel, 0), 0);
    nowSelectLevel = std::max(std::min(PlayerPrefsTools::GetInt(PlayerPrefsTools::NowSelectLevel, 0), LastLevel()), 0);
    for (const Bean::Level_Item& row : list) listData.emplace_back(row);
}

void LevelDataModule::SetMaxUnLockLevel(int value) {
    maxUnLockLevel = value;
    PlayerPrefsTools::SetData(PlayerPrefsTools::MaxUnLockLevel, value);
}

int LevelDataModule::NowSelectLevel() {
    // 0 means that nothing has been selected yet; the first level then stands in, without being
    // stored.
    if (nowSelectLevel == 0) nowSelectLevel = 1;
    return nowSelectLevel;
}

void LevelDataModule::SetNowSelectLevel(int value) {
    if (value != nowSelectLevel) GameControl::Instance()->isShowPromptLine = false;
    nowSelectLevel = std::min(value, LastLevel());
    PlayerPrefsTools::SetData(PlayerPrefsTools::NowSelectLevel, nowSelectLevel);
}

int LevelDataModule::NowSelectLevelMapID() {
    const LevelDataItem* level = GetSelectLevelData();
    return level ? level->Data().Map : 0;
}

int LevelDataModule::AllLevelStarNum() const {
    return static_cast<int>(list.size()) * kMaxCrowns;
}

LevelDataItem* LevelDataModule::GetDataByID(int levelID) {
    return BinarySearch(listData, 0, static_cast<int>(listData.size()) - 1, levelID);
}

// Needs the items in ascending order of ID. Among IDs 1 to 5, a search for 4 looks at index 2 (ID
// 3), moves `start` to 3 and finds it there. An empty list arrives with `end` at -1 and answers
// null.
LevelDataItem* LevelDataModule::BinarySearch(std::span<LevelDataItem> items, int start, int end, int levelID) {
    while (end >= start) {
        const int middle = (start + end) / 2;
        const int id = items[middle].Data().ID;
        if (id == levelID) return &items[middle];
        if (levelID < id) {
            end = middle - 1;
        } else {
            start = middle + 1;
        }
    }
    return nullptr;
}

void LevelDataModule::OnLevelPassed(int levelID, int crownCount) {
    PlayerPrefsTools::MarkOnce(fmt::format("Level_{0}_SucceedNum", levelID));
    // Replaying an earlier level must not lower the limit.
    if (maxUnLockLevel < levelID) SetMaxUnLockLevel(levelID);
    SetLevelCrown(levelID, crownCount);
    LevelDataItem* next = GetDataByID(levelID + 1);
    // Not stored itself: at the next start the item works it out again from the stored limit.
    if (next && next->Data().UnlockPreposition == levelID) next->SetIsUnLock(true);
}

void LevelDataModule::SetLevelCrown(int levelID, int crownCount) {
    LevelDataItem* level = GetDataByID(levelID);
    if (!level) return;
    // Only an improvement earns stars. Going from 2 crowns to 3 adds one star and stores 3; a
    // later result of 1 gives -2 and changes nothing. An equal result adds no star but still
    // stores and raises the refresh event.
    const int gain = crownCount - level->CrownCount();
    GameControl& game = *GameControl::Instance();
    if (gain > 0) game.SetStarNum(TruncateToInt(static_cast<double>(game.StarNum()) + gain));
    if (gain >= 0) level->SetCrownCount(crownCount);
}

}  // namespace water_line
