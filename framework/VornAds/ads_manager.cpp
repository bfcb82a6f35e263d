/*
 * Decides when an interstitial is due and routes the other ad requests to a back-end. Placements
 * report game overs to `AdsManager`, which checks elapsed time and count before asking the shell.
 * Direct requests go from `AdsManager` through `AdsCallManager` to the `AdsCaller` that a selector
 * chose at start, and the result of a rewarded ad comes back along the same path through stored
 * callbacks.
 */
#include "framework/VornAds/ads_manager.h"

#include <algorithm>

#include "engine/services/device.h"
#include "engine/services/store.h"
#include "framework/GameFramework/SimpleGame/continue_manager.h"
#include "framework/GameFramework/singleton.h"
#include "shell/ads/ads_all.h"

namespace VornAds {

// AdsManager

void AdsManager::Awake() {
    if (!GameFramework::TakeSingletonSlot(instance, *this)) return;
    // The wait counts from wake, so with the default 60 seconds an occasion 40 seconds in is
    // refused.
    lastInterstitialTime = Time::Wall();
}

void AdsManager::OnDestroy() {
    GameFramework::ReleaseSingletonSlot(instance, *this);
}

bool AdsManager::FirstInterstitial() {
    // A missing key reads as 1, so this holds until the first paced interstitial stores 0.
    return Saved().GetInt(firstInterstitial_saveKey, 1) == 1;
}

float AdsManager::DelayBetweenInterstitial() const {
    return FirstInterstitial() ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
}

bool AdsManager::RewardedAdAvailable() const {
    const AdsCallManager* calls = AdsCallManager::Instance();
    return calls && calls->RewardedAdAvailable();
}

void AdsManager::NotifyInterstitialPlacementOpportunity() {
    temp = GameFramework::SaturatingAdd(temp, 1);
    // Refused occasions count too. With a frequency of 3 and a delay of 30, occasions 10, 20 and
    // 35 seconds after the last interstitial bring the count to 3, and the third passes both
    // tests. The sum stops at the int limit, as a wrap to a negative count would block the test
    // below.
    interstitialOpportunityCount = GameFramework::SaturatingAdd(interstitialOpportunityCount, 1);
    const double elapsed = Time::Wall() - lastInterstitialTime;
    if (!debug_testInterstitial &&
        (elapsed < DelayBetweenInterstitial() || interstitialOpportunityCount < interstitialFrequency)) {
        return;
    }
    // Cleared only after the test above, which still needed the first delay; from here on the
    // later delay applies.
    Saved().SetInt(firstInterstitial_saveKey, 0);
    lastInterstitialTime = Time::Wall();
    if (shell::AdsAll::Instance) shell::AdsAll::Instance->ShowInterstitial();
    interstitialOpportunityCount = 0;
}

bool AdsManager::ShowInterstitial() {
    Log::Info("AdsManager : ShowInterstitial");
    // Goes round the pacing: neither the counter nor the time of the last interstitial changes.
    if (AdsCallManager* calls = AdsCallManager::Instance()) calls->ShowInterstitial();
    return true;
}

void AdsManager::ShowBanner(bool visible) {
    onShowBanner.Raise(visible);
    if (AdsCallManager* calls = AdsCallManager::Instance()) calls->ShowBanner(visible);
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> onEnd) {
    // Callback and flag are set before the request, so an answer that arrives during the call is
    // handled as well.
    _onRewardedAdEnd = std::move(onEnd);
    rewardedVideoInProgress = true;
    if (AdsCallManager* calls = AdsCallManager::Instance()) {
        calls->ShowRewardedAd([self = Ref<AdsManager>(this)](bool success) {
            if (self) self->OnRewardedAdEndHandler(success);
        });
    }
}

void AdsManager::OnRewardedAdEndHandler(bool success) {
    // Drops a repeated answer to the same request.
    if (!rewardedVideoInProgress) return;
    Log::Info(std::string("AdsManager : OnRewardedAdEnd : ") + (success ? "True" : "False"));
    rewardedVideoInProgress = false;
    // A rewarded ad, successful or not, restarts the occasion count but leaves the interstitial
    // clock alone.
    interstitialOpportunityCount = 0;
    onRewardedAdEnd.Raise(success);
    if (_onRewardedAdEnd) _onRewardedAdEnd(success);
}

// AdsCallManager

void AdsCallManager::Awake() {
    // The slot is never cleared; a destroyed holder counts as absent.
    if (instance && instance.Get() != this) {
        node().Destroy();
        return;
    }
    instance = this;
}

void AdsCallManager::Select(AdsCaller* next) {
    // The old back-end is shut down before the new one starts. A null `next` leaves none selected,
    // and the calls below then forward nothing.
    if (caller) caller->Terminate();
    caller = next;
    if (caller) caller->Initialize();
}

void AdsCallManager::ShowInterstitial() {
    Log::Info("AdsCallManager : ShowInterstitial");
    if (caller) caller->ShowInterstitial();
}

void AdsCallManager::ShowBanner(bool visible) {
    Log::Info(std::string("AdsCallManager : ShowBanner : ") + (visible ? "True" : "False"));
    if (caller) caller->ShowBanner(visible);
}

void AdsCallManager::DestroyBanner() {
    Log::Info("AdsCallManager : DestroyBanner");
    if (caller) caller->DestroyBanner();
}

void AdsCallManager::ShowRewardedAd(std::function<void(bool)> onEnd) {
    Log::Info("AdsCallManager : ShowRewardedAd");
    onRewardAdEnd = std::move(onEnd);
    if (!caller) return;
    caller->ShowRewardedAd([self = Ref<AdsCallManager>(this)](bool success) {
        if (self) self->OnRewardAdEnd(success);
    });
}

void AdsCallManager::OnRewardAdEnd(bool success) {
    Log::Info(std::string("AdsCallManager : OnRewardedAdEnd : ") + (success ? "True" : "False"));
    // Passes on each answer it gets; `AdsManager` is the one that filters repeats.
    if (onRewardAdEnd) onRewardAdEnd(success);
}

// Selectors

void AdsCallerSelector::Start() {
    if (!ShouldSelect()) return;
    AdsCallManager* calls = AdsCallManager::Instance();
    AdsCaller* own = node().Get<AdsCaller>();
    if (calls) calls->Select(own);
}

bool AdsCallerSelector_ByRuntimePlatform::ShouldSelect() const {
    const bool listed = std::ranges::find(runtimePlatforms, Device::OsName()) != runtimePlatforms.end();
    // `invert` turns the list into an exclusion list: a listed system gives true != true, so
    // false. An empty list selects nowhere, or everywhere when inverted.
    return listed != invert;
}

}  // namespace VornAds

namespace GameFramework::Ads {

void InterstitialPlacementAtGameOver::OnGameOver() {
    if (VornAds::AdsManager* ads = VornAds::AdsManager::Instance()) ads->NotifyInterstitialPlacementOpportunity();
}

}  // namespace GameFramework::Ads

namespace GameFramework::SimpleGame::Ads {

void InterstitialPlacementOnGameOverConfirmed::Awake() {
    ContinueManager::onGameOverConfirmed.Subscribe(*this, [] {
        // Looked up at each event, so the manager need not exist yet when this component wakes.
        if (VornAds::AdsManager* ads = VornAds::AdsManager::Instance()) ads->NotifyInterstitialPlacementOpportunity();
    });
}

}  // namespace GameFramework::SimpleGame::Ads
