#pragma once

#include <memory>

#include "engine/core/node.h"
#include "games/number_merge/Root/services.h"

// The services that the locator can hold but the game does not ask for, and stand-ins for absent platforms.
namespace Root {

/// Hours, minutes and seconds of a count of seconds, as clock text.
class TimeModule final : public ITimeService {
public:
    long long totalSeconds = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::string format = "00";
    std::string split = ":";
    std::string split2 = " : ";

    void SetTotalSeconds(int value) override;
    int GetSeconds() override { return seconds; }
    int GetMinutes() override { return minutes; }
    int GetHours() override { return hours; }
    std::string GetTimeString(bool withSpace) override;
};

/// The time of day from a public time service, whose address is a setting.
class TimeServerModule final : public ITimeServer, public std::enable_shared_from_this<TimeServerModule> {
public:
    /// The one member read from the answer.
    struct TimeData {
        std::string unixtime;
    };

    TimeServerModule(::Component& coroutiner, std::shared_ptr<IJsonService> json)
        : m_Coroutiner(coroutiner), m_Json(std::move(json)) {}

    void RequestTimeNow(std::function<void(bool)> callback) override;
    bool IsHaveTimeNow() override { return m_IsHaveServerResult; }
    /// The moment of the answer, or the device's time without one.
    DateTime GetTimeNow() override;

    /// Reads an answer: none when it is not an object with a whole "unixtime".
    std::optional<long long> ReadAnswer(const std::string& body) const;

private:
    static Routine Request(std::shared_ptr<TimeServerModule> self, std::function<void(bool)> callback);

    Ref<::Component> m_Coroutiner;
    bool m_IsHaveServerResult = false;
    DateTime m_Now{};
    std::shared_ptr<IJsonService> m_Json;
};

/// Assigns each install a variant of each A/B test, by ratio, and reports it once.
class AnalyticABTestModule final : public IAnalyticABTestService {
public:
    explicit AnalyticABTestModule(std::shared_ptr<IDataService> data) : m_Data(std::move(data)) {}

    void SetUpTest(const std::vector<ABTestConfig*>& configs, int versionCode,
                   const std::function<bool()>& isNewInstall) override;
    void SetLogAnalytic(const std::function<void(const std::string&)>& report) override;
    bool IsActive(const std::string& key) override;
    int GetValue(const std::string& key) override;
    ABTestConfig* GetConfig(const std::string& key) override;

    /// An index by the ratios; entries of 0 or less are never chosen.
    static int PickByRatio(const std::vector<int>& ratios, int count);

private:
    bool Applies(const ABTestConfig& config) const;

    std::shared_ptr<IDataService> m_Data;
    std::map<std::string, ABTestConfig*> m_Configs;
    bool m_IsNewInstall = false;
};

struct MissionData {
    std::string KeyName;
    int Value = 0;
    bool IsClaimed = false;
    bool IsDone = false;
};

/// Daily missions whose progress starts afresh each day from a given hour.
class DailyMissionModule final : public IDailyMissionService {
public:
    DailyMissionModule(std::string saveKey, std::string lastDayKey, int hourChangeDay,
                       std::shared_ptr<IDataService> data)
        : m_SaveKey(std::move(saveKey)),
          m_LastDayKey(std::move(lastDayKey)),
          m_HourChangeDay(hourChangeDay),
          m_Data(std::move(data)) {}

    void SetConfig(const std::vector<DailyMissionConfig*>& configs) override;
    void AddValue(const std::string& key, int value) override;
    void SetValue(const std::string& key, int value) override;
    void SetValueIfHigher(const std::string& key, int value) override;
    int GetValue(const std::string& key) override;
    int GetConditionValue(const std::string& key) override;
    bool IsProgressDone(const std::string& key) override;
    bool IsClaimedReward(const std::string& key) override;
    bool IsRewardUnClaim(const std::string& key) override;
    void ClaimReward(const std::string& key) override;
    int GetReward(const std::string& key) override;
    int GetSkipCost(const std::string& key) override;
    bool IsCanSkip(const std::string& key) override;
    unsigned GetSecondsRemainTime() override;
    void SaveData() override;

    /// Local time, as the engine's wall clock gives it.
    static DateTime Now();
    static std::string ToText(DateTime time);
    static std::optional<DateTime> FromText(const std::string& text);

private:
    void ResetMissions();
    void CheckNewDay();
    MissionData& Mission(const std::string& key);
    DailyMissionConfig& Config(const std::string& key);
    void Store();

    std::string m_SaveKey;
    std::string m_LastDayKey;
    int m_HourChangeDay = 0;
    std::shared_ptr<IDataService> m_Data;
    std::optional<DateTime> m_LastDay;
    std::map<std::string, DailyMissionConfig*> m_Configs;
    std::map<std::string, MissionData> m_MissionData;
};

class AdsMock final : public IAdsService {
public:
    void Init(const AdsConfig* /*config*/) override {}
    void ShowFullAds(std::function<void()> onClose) override {
        if (onClose) onClose();
    }
    void LoadFullAds(std::function<void()> onLoaded) override {
        if (onLoaded) onLoaded();
    }
    bool IsFullAdsLoaded() override { return true; }
    void LoadAndShowBannerBot() override {}
    void LoadAndShowBannerTop() override {}
    void LoadBannerBot() override {}
    void LoadBannerTop() override {}
    void ShowBanner(bool /*isRefreshBanner*/) override {}
    void HideBanner() override {}
    void RefreshBanner() override {}
    void ShutDown() override {}
};

class AdsRewardMock final : public IAdsRewardService {
public:
    void Init() override {}
    void ShowAds(std::function<void()> onReward, std::function<void()> /*onNoReward*/) override {
        if (onReward) onReward();
    }
    bool IsAdsAvailable() override { return true; }
};

class AnalyticEventMock final : public IAnalyticEvent {
public:
    void Init() override {}
    void PushEvent(const std::string& /*eventName*/, float /*value*/,
                   const std::map<std::string, Json>& /*values*/) override {}
};

/// Logs what it was asked to show, and answers as if the player agreed.
class NativeMock : public IPlatformNative {
public:
    void Share(const std::string& title, const std::string& message) override;
    void Share(const std::string& title, const std::string& message, const std::string& image) override;
    void ShowPreloader() override;
    void HidePreloader() override;
    void SendMail(const std::string& title, const std::string& message, const std::string& address) override;
    void ShowConfirm(const std::string& title, const std::string& message, std::function<void(bool)> callback,
                     const std::string& positive, const std::string& negative) override;
    void ShowAlert(const std::string& title, const std::string& message, std::function<void(bool)> callback,
                   const std::string& button) override;
};

class AndroidNativeMock final : public NativeMock {};
class EditorNativeMock final : public NativeMock {};
class IOSNativeMock final : public NativeMock {};

}  // namespace Root
