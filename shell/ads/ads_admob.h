#pragma once

#include "engine/services/ad_network.h"

namespace shell {

/// The adapter to the ad network: it loads and shows what `AdsAll` asks for, and acts on the network's callbacks.
/// An operation on an ad that does not exist does nothing.
class AdsAdmob : public Component {
public:
    static inline Ref<AdsAdmob> Instance;

    /// Uses the network's sample units and the standard banner size.
    bool _isTestAds = false;

    void RequestBanner();
    void ShowBaner();
    void HideBaner();
    void DestroyBanner();

    // Each replaces the interstitial with one of its own unit.
    void RequestInterstitialLogo();
    void RequestInterstitial();
    void RequestInterstitialSPlat();
    void RequestInterstitialSPlatMAXECPM();
    static AdRequest createAdRequest();
    bool CheckInsterstitialAvailable() const { return interstitial && interstitial->IsLoaded(); }
    void ShowInterstitial();
    /// Now, and again a few seconds later.
    void DestroyInterstitial();

    void RequestVideo();
    bool CheckVideoAvailable() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }
    void ShowVideo();

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void LoadInterstitial(const std::string& unitId);
    void LogWhen(Event<>& event, const char* line);
    Routine ShowBannerSoon();
    Routine DestroyInterstitialAgain();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

    std::shared_ptr<Ad> bannerView;
    std::shared_ptr<Ad> interstitial;
    std::shared_ptr<Ad> rewardBasedVideo;
    bool rewardBasedEventHandlersSet = false;
    bool _isReceiveReward = false;  // since the last video was shown
};

}  // namespace shell
