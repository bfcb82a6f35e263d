/*
 * Changes the wallet's counters and decides from saved play counts whether an interstitial is due.
 * The number of plays lives in the store alone, so it lasts between runs, while the flag for the
 * first check lives in memory.
 */
#include "games/water_line/data/water_game_manager.h"

#include "games/water_line/base/event_dispatcher.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/data/level_data_module.h"
#include "games/water_line/data/player_prefs_tools.h"

namespace water_line {
namespace {

constexpr auto kGameTimesKey = "GameTimes_Intersti";

// Added as `double`, where the sum of two `int` values is exact and cannot overflow.
int SaturatingSum(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

}  // namespace

bool WaterGameManager::DoConsume(ItemType currency, int amount, bool reset) {
    int& counter = currency == ItemType::Gold ? gold : diamon;
    // With 30 gold, an amount of -50 gives -20: the call answers false and the 30 stays.
    const int result = reset ? amount : SaturatingSum(counter, amount);
    if (result < 0) return false;
    counter = result;
    if (currency == ItemType::Gold) {
        Raise(EventNameList::Event_GoldChange, gold);
        PlayerPrefsTools::SetData(PlayerPrefsTools::Player_Gold, gold);
    }
    return true;
}

void WaterGameManager::SetGameTimes() {
    PlayerPrefsTools::SetData(kGameTimesKey, SaturatingSum(GetGameTimes_Intersti(), 1));
}

int WaterGameManager::GetGameTimes_Intersti() {
    return PlayerPrefsTools::GetInt(kGameTimesKey, 0);
}

void WaterGameManager::ClearGameTimes_Intersti() {
    PlayerPrefsTools::SetData(kGameTimesKey, 0);
}

bool WaterGameManager::CheckInterstitial() {
    // The first check of a run answers false whatever the tables say, and uses up the flag.
    if (std::exchange(isFirstPlayThisTimes, false)) return false;
    const std::vector<int>& intervals = GameConfigs::GameTimesInteral;
    if (intervals.empty()) return false;
    // Counts the level points already reached. With points {10, 20} and intervals {5, 4, 3}, a
    // highest level of 12 gives band 1, so 4 plays are needed. The clamp below lets a short
    // interval table end in its last value.
    const auto band = std::ranges::count_if(GameConfigs::GameLevelPoints,
                                            [](int level) { return LevelDataModule::MaxUnLockLevel() >= level; });
    return GetGameTimes_Intersti() >= intervals[std::min(band, std::ssize(intervals) - 1)];
}

}  // namespace water_line
