#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "framework/GameFramework/game.h"

namespace VornAds {

/// Counts the game's interstitial occasions and asks the shell for one when enough time has passed.
class AdsManager : public Component {
public:
    bool debug_testInterstitial = false;
    int interstitialFrequency = 1;
    float firstDelayBetweenInterstitial = 60;  // seconds, before the first interstitial of the app's life
    float delayBetweenInterstitial = 30;       // seconds, between later ones

    static inline Event<bool> onRewardedAdEnd;
    static inline Event<bool> onShowBanner;
    static inline Ref<AdsManager> instance;
    static constexpr const char* firstInterstitial_saveKey = "AdsManager_FirstInterstitial";

    static AdsManager* Instance() { return instance.Get(); }

    static bool FirstInterstitial();
    float DelayBetweenInterstitial() const;
    bool RewardedAdAvailable() const;
    int InterstitialOpportunityCount() const { return interstitialOpportunityCount; }
    bool RewardedVideoInProgress() const { return rewardedVideoInProgress; }

    /// The pacing entry point of the placements.
    void NotifyInterstitialPlacementOpportunity();
    void ClearInterstitialCounter() { interstitialOpportunityCount = 0; }

    // Through the ad back-end, which no network fills in this app.
    bool ShowInterstitial();
    void ShowBanner(bool visible);
    void ShowRewardedAd(std::function<void(bool)> onEnd);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnRewardedAdEndHandler(bool success);

    int interstitialOpportunityCount = 0;
    bool rewardedVideoInProgress = false;
    double lastInterstitialTime = 0;
    std::function<void(bool)> _onRewardedAdEnd;
    int temp = 0;
};

/// The base of an ad-network back-end.
class AdsCaller : public Component {
public:
    std::function<void(bool)> onRewardedAdEnd;

    virtual bool BannerAvailable() { return true; }
    virtual bool InterstitialAvailable() { return true; }
    virtual bool RewardedAdAvailable() { return true; }
    virtual void ShowInterstitial() {}
    virtual void ShowBanner(bool /*visible*/) {}
    virtual void DestroyBanner() {}
    virtual void ShowRewardedAd() {}
    virtual void NotifyRewardAdEnd(bool success) {
        if (onRewardedAdEnd) onRewardedAdEnd(success);
    }
    virtual void Initialize() {}
    virtual void Terminate() {}

    void ShowRewardedAd(std::function<void(bool)> onEnd) {
        onRewardedAdEnd = std::move(onEnd);
        ShowRewardedAd();
    }
};

/// Holds the selected back-end and forwards to it.
class AdsCallManager : public Component {
public:
    bool editor_rewardedAdAvailable = true;
    bool editor_interstitialAvailable = true;
    std::function<void(bool)> onRewardAdEnd;

    static inline Ref<AdsCallManager> instance;
    static AdsCallManager* Instance() { return instance.Get(); }

    AdsCaller* Caller() const { return caller.Get(); }
    bool BannerAvailable() const { return caller && caller->BannerAvailable(); }
    bool InterstitialAvailable() const { return caller && caller->InterstitialAvailable(); }
    bool RewardedAdAvailable() const { return caller && caller->RewardedAdAvailable(); }

    void Select(AdsCaller* next);
    void ShowInterstitial();
    void ShowBanner(bool visible);
    void DestroyBanner();
    void ShowRewardedAd(std::function<void(bool)> onEnd);

private:
    void Awake() override;
    void OnRewardAdEnd(bool success);

    Ref<AdsCaller> caller;
};

/// Chooses the back-end on its own node when it says so.
class AdsCallerSelector : public Component {
public:
    virtual bool ShouldSelect() const { return false; }

private:
    void Start() override;
};

class AdsCallerSelector_Always : public AdsCallerSelector {
public:
    bool ShouldSelect() const override { return true; }
};

class AdsCallerSelector_ByRuntimePlatform : public AdsCallerSelector {
public:
    bool invert = false;
    std::vector<std::string> runtimePlatforms;  // as `Device::OsName` names them

    bool ShouldSelect() const override;
};

}  // namespace VornAds

namespace GameFramework::Ads {

/// Each game over is an interstitial occasion.
class InterstitialPlacementAtGameOver : public GameBehaviour {
protected:
    void OnGameOver() override;
};

}  // namespace GameFramework::Ads

namespace GameFramework::SimpleGame::Ads {

/// Each confirmed game over is an interstitial occasion.
class InterstitialPlacementOnGameOverConfirmed : public Component {
private:
    void Awake() override;
};

}  // namespace GameFramework::SimpleGame::Ads
