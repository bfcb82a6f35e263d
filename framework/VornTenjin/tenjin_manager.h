#pragma once

#include <string>
#include <vector>

#include "framework/GameFramework/game.h"

namespace VornTenjin {

/// Install attribution. The app sends nothing: the service's calls are empty, and only the game count is kept.
class TenjinManager : public GameFramework::GameBehaviour {
public:
    std::string apiKey;  // a setting, empty here
    bool useTestKey = false;
    std::string apiKey_test;  // a setting, empty here
    std::vector<int> gamePlayedCountToTrack{2, 10, 100, 1000};

    static constexpr const char* gamePlayedCount_saveKey = "TenjinManager_GamePlayedCount";

    const std::string& ApiKey() const { return useTestKey ? apiKey_test : apiKey; }
    /// The event name formed at the last game over; empty when that count is not tracked.
    const std::string& LastEventName() const { return lastEventName; }

    void Connect() {}
    void SendEvent(const std::string& /*eventName*/) {}
    void OnAdClicked(const std::string& /*adUnitId*/) {}
    void OnInterstitialClicked(const std::string& /*adUnitId*/) {}

protected:
    void OnStart() override { Connect(); }
    void OnStartEnd() override {}
    void OnGameOver() override;

private:
    void OnAppPause(bool /*paused*/) override {}

    std::string lastEventName;
};

}  // namespace VornTenjin
