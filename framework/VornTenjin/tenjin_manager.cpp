/*
 * Counts finished games in the store and forms an event name when the new count is a tracked one,
 * such as 10_games_played.
 */
#include "framework/VornTenjin/tenjin_manager.h"

#include <algorithm>

#include "engine/services/store.h"
#include "framework/GameFramework/singleton.h"

namespace VornTenjin {

void TenjinManager::OnGameOver() {
    const int count = GameFramework::SaturatingAdd(Saved().GetInt(gamePlayedCount_saveKey, 0), 1);
    Saved().SetInt(gamePlayedCount_saveKey, count);
    // Cleared first, so an untracked count leaves no older name behind.
    lastEventName.clear();
    if (std::ranges::find(gamePlayedCountToTrack, count) == gamePlayedCountToTrack.end()) return;
    lastEventName = std::to_string(count) + "_games_played";
    SendEvent(lastEventName);
}

}  // namespace VornTenjin
