#pragma once

#include <memory>

#include "games/number_merge/Root/services.h"
#include "shell/water_singleton.h"

namespace Root {

/// The one service locator of the scene: made on first use, with its core modules made on first use too.
class ServicesManager final : public shell::WaterSingleton<ServicesManager> {
public:
    static constexpr const char* IsActiveCheat = "IsActiveCheat";
    static constexpr const char* SERVICE_FIRST_TIME = "ServiceFirstTime";

    enum class FullAdsState { None = 0, Finish = 1, Skip = 2 };

    Ref<ServicesConfig> m_Config;
    std::shared_ptr<IDataService> m_DataNormal;
    std::shared_ptr<IDataService> m_DataSecure;
    std::shared_ptr<IJsonService> m_Json;
    std::shared_ptr<ITimeService> m_Time;
    std::shared_ptr<ITimeServer> m_TimeServer;
    std::shared_ptr<IAdsService> m_Ads;
    std::shared_ptr<IAdsRewardService> m_AdsReward;
    std::shared_ptr<IScoreService> m_Score;
    std::shared_ptr<IUserLocation> m_Location;
    std::shared_ptr<IAnalyticABTestService> m_ABTest;
    bool isInit = false;
    bool isInitAllServices = false;
    float lastFullAdsTime = -1;
    std::function<void()> m_OnFullAdsFinish;
    std::function<void()> m_OnFullAdsSkip;
    FullAdsState m_FullAdsState = FullAdsState::None;
    std::string m_AndroidKochavaID;
    std::string m_IOSKochavaID;

    // The accessors. Each finds or makes the locator; while a scene is being unloaded they fall back to modules of
    // their own, so that a save at that moment still lands.
    static IDataService& DataNormal();
    static IDataService& DataSecure();
    static IJsonService& Json();
    static ITimeService& Time();
    static ITimeServer* TimeServer();
    static IAdsService* Ads();
    static IAdsRewardService* AdsReward();
    static IScoreService* Score();
    static IAnalyticABTestService* ABTest();

    void Init();
    void InitBindingInjection();
    void InitServices(bool isShowAds, bool isHaveIAP, bool isHaveLeaderBoard);
    void CheckActiveCheat();
    void SetActiveCheat();
    static void DoActionIfNotNull(const void* obj, const std::function<void()>& action);

    void SetWaitFullAdsClose(std::function<void()> closeCallback, std::function<void()> skipCallback);
    void OnFullAdsFinish() { m_FullAdsState = FullAdsState::Finish; }
    void OnFullAdsSkip() { m_FullAdsState = FullAdsState::Skip; }

    /// Whether the hub has a video ready; it asks for one when there is none.
    static bool IsRewardLoaded();
    /// Shows nothing: the hub keeps the banner.
    void ShowBannerBot() {}
    void SaveData();
    void ClearData();

private:
    void Start() override { Init(); }
    void Update() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveData(); }

    static ServicesManager* Ready();
};

}  // namespace Root
