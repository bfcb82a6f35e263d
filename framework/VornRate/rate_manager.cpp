/*
 * Decides at each reported occasion whether to ask for a rating, from a count and flags kept in
 * the store. An occasion ends at once through afterRateOpportunity or, if the player is asked,
 * when NotifyHandleAskRateEnd raises that same event. The placement component turns each such end
 * into an interstitial occasion.
 */
#include "framework/VornRate/rate_manager.h"

#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "framework/GameFramework/singleton.h"
#include "framework/VornAds/ads_manager.h"

namespace VornRate {

void SnakeRateManager::Awake() {
    GameFramework::TakeSingletonSlot(instance, *this, true);
}

void SnakeRateManager::OnDestroy() {
    GameFramework::ReleaseSingletonSlot(instance, *this);
}

void SnakeRateManager::NotifyRateOpportunity() {
    Store& store = Saved();
    int count = store.GetInt(opportunityCount_saveKey, 0);
    bool asked = store.GetInt(alreadyAsked_saveKey, 0) == 1;
    const bool rated = store.GetInt(alreadyRated_saveKey, 0) == 1;
    const std::string version = Device::AppVersion();
    // A new version restarts the count and the asked flag but keeps the rated flag, so a player
    // who has rated is not asked again.
    if (version != store.GetString(lastVersion_saveKey, "")) {
        store.SetString(lastVersion_saveKey, version);
        store.SetInt(alreadyAsked_saveKey, 0);
        asked = false;
        count = 0;
    }
    store.SetInt(opportunityCount_saveKey, GameFramework::SaturatingAdd(count, 1));
    const int counted = store.GetInt(opportunityCount_saveKey, 0);

    // With the default of 10, occasions 1 to 9 pass by and the tenth asks; the debug flag
    // overrides all three conditions.
    const bool ask = debug_forceCanRate || (!rated && !asked && counted >= opportunityCountBeforeCanRate);
    if (!ask) {
        afterRateOpportunity.Raise();
        return;
    }
    store.SetInt(alreadyAsked_saveKey, 1);
    onAskToRate.Raise();
}

void SnakeRateManager::NotifyHandleAskRateEnd() {
    afterRateOpportunity.Raise();
}

void SnakeRateManager::Rate() {
    Saved().SetInt(alreadyRated_saveKey, 1);
    Device::OpenUrl(Settings::GetString("links.store") + "?id=" + Http::Escape(Device::AppId()));
}

namespace Ads {

void InterstitialPlacementAfterRateOpportunity::Awake() {
    SnakeRateManager::afterRateOpportunity.Subscribe(*this, [] {
        if (VornAds::AdsManager* ads = VornAds::AdsManager::Instance()) ads->NotifyInterstitialPlacementOpportunity();
    });
}

}  // namespace Ads

}  // namespace VornRate
