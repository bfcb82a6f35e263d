/*
 * Gives the game one set of abstract types for saving, JSON, time, ads, A/B tests and missions,
 * plus the plain data that configures them. ServicesManager holds the implementations in shared
 * pointers and hands out these base types, so callers depend on the interface alone. JSON, time
 * and the two data services are its core; accessors for the rest return pointers that may be null.
 * Only the JSON library's forward declarations come in here, so code that builds or reads a Json
 * value must include the full header.
 */
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

// The service layer's interfaces and configuration assets.
namespace Root {

using Json = nlohmann::ordered_json;
using DateTime = std::chrono::system_clock::time_point;

class IJsonService {
public:
    // Virtual so that deleting an implementation through an interface pointer runs the derived
    // destructor; the other interfaces do the same.
    virtual ~IJsonService() = default;
    virtual std::string ToJson(const Json& value) = 0;
    /// None for the text null, an empty text, or text that is not JSON.
    virtual std::optional<Json> FromJson(const std::string& json) = 0;
};

// ServicesManager puts two implementations behind this, one for DataNormal and one for DataSecure,
// both built with the JSON service. The setters carry the type in their names: as overloads, a
// string literal would pick bool over std::string.
class IDataService {
public:
    virtual ~IDataService() = default;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetObject(const std::string& key, const Json& value) = 0;
    // The caller chooses what a missing entry means: CheckActiveCheat passes false to GetBool, so
    // a flag that was never stored counts as off.
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    /// None when the entry is absent, empty, fails its check or holds no object.
    virtual std::optional<Json> GetObject(const std::string& key) = 0;
    virtual void Save() = 0;
    virtual bool HasKey(const std::string& key) = 0;
};

class ITimeService {
public:
    virtual ~ITimeService() = default;
    virtual void SetTotalSeconds(int seconds) = 0;
    virtual int GetSeconds() = 0;
    virtual int GetMinutes() = 0;
    virtual int GetHours() = 0;
    virtual std::string GetTimeString(bool withSpace) = 0;
};

class ITimeServer {
public:
    virtual ~ITimeServer() = default;
    // The callback is taken by value, so an implementation may keep it and answer after this call
    // has returned; whatever it captures by reference must still be alive then.
    virtual void RequestTimeNow(std::function<void(bool)> callback) = 0;
    virtual bool IsHaveTimeNow() = 0;
    virtual DateTime GetTimeNow() = 0;
};

struct AdsConfig {
    std::string AndroidAppId;
    std::string AndroidInterstitialID;
    std::string AndroidBannerID;
    std::string AndroidMrecID;
    std::string IosAppId;
    std::string IosInterstitialID;
    std::string IosBannerID;
    std::string IosMrecID;
};

class IAdsService {
public:
    virtual ~IAdsService() = default;
    // InitServices passes null here, so an implementation must not read the config without a
    // check.
    virtual void Init(const AdsConfig* config) = 0;
    virtual void ShowFullAds(std::function<void()> onClose) = 0;
    virtual void LoadFullAds(std::function<void()> onLoaded) = 0;
    virtual bool IsFullAdsLoaded() = 0;
    virtual void LoadAndShowBannerBot() = 0;
    virtual void LoadAndShowBannerTop() = 0;
    virtual void LoadBannerBot() = 0;
    virtual void LoadBannerTop() = 0;
    virtual void ShowBanner(bool isRefreshBanner) = 0;
    virtual void HideBanner() = 0;
    virtual void RefreshBanner() = 0;
    virtual void ShutDown() = 0;
};

class IAdsRewardService {
public:
    virtual ~IAdsRewardService() = default;
    virtual void Init() = 0;
    virtual void ShowAds(std::function<void()> onReward, std::function<void()> onNoReward) = 0;
    virtual bool IsAdsAvailable() = 0;
};

// Has no operations beyond destruction. InitServices assigns no implementation, so a caller of
// ServicesManager::Score must be ready for null.
class IScoreService {
public:
    virtual ~IScoreService() = default;
};

class IUserLocation {
public:
    virtual ~IUserLocation() = default;
};

/// One A/B test.
class ABTestConfig final : public Object {
public:
    std::string KeyName;
    bool IsActive = false;
    bool IsOnlyNewInstall = false;
    bool IsOverride = false;
    // Filled in step with ListRandomRatio, entry by entry: the art test has ArtOld and ArtNew here
    // and the ratios 1 and 1 there.
    std::vector<std::string> ListEventsAB;
    std::vector<int> ListRandomRatio;
    int DefaultValue = 0;
    bool IsForceValue = false;
    int ForceValue = 0;
};

/// One daily mission.
class DailyMissionConfig final : public Object {
public:
    std::string KeyName;
    int ConditionValue = 0;
    bool IsCanSkip = false;
    int RewardEarn = 0;
    int SkipCost = 0;
};

/// What the service layer is set up with. Nothing in the game reads it.
class ServicesConfig final : public Object {
public:
    int bundleVersion = 1;
    // Plain pointers that own nothing, so the configs must outlive their use through this list.
    // The art test's config lives beside this object in the same static Assets.
    std::vector<ABTestConfig*> abTestConfigs;
    bool IsTestNoAnalytic = true;
    std::vector<DailyMissionConfig*> dailyMissionConfigs;
    AdsConfig AppodealConfig;
    AdsConfig OrvaneBackupConfig;
    AdsConfig OrvaneConfig4;
    AdsConfig OrvaneConfig5;
    std::string DtaAppId;
    std::string SecretKey;
    bool IsLoginOldNick = false;
    std::string GDPR_KEY = "Gdpr";
};

class IAnalyticABTestService {
public:
    virtual ~IAnalyticABTestService() = default;
    // The install check is a function, so the implementation decides when to ask. It arrives by
    // reference and must be copied if it is needed after the call.
    virtual void SetUpTest(const std::vector<ABTestConfig*>& configs, int versionCode,
                           const std::function<bool()>& isNewInstall) = 0;
    virtual void SetLogAnalytic(const std::function<void(const std::string&)>& report) = 0;
    virtual bool IsActive(const std::string& key) = 0;
    virtual int GetValue(const std::string& key) = 0;
    virtual ABTestConfig* GetConfig(const std::string& key) = 0;
};

class IDailyMissionService {
public:
    virtual ~IDailyMissionService() = default;
    virtual void SetConfig(const std::vector<DailyMissionConfig*>& configs) = 0;
    virtual void AddValue(const std::string& key, int value) = 0;
    virtual void SetValue(const std::string& key, int value) = 0;
    virtual void SetValueIfHigher(const std::string& key, int value) = 0;
    virtual int GetValue(const std::string& key) = 0;
    virtual int GetConditionValue(const std::string& key) = 0;
    virtual bool IsProgressDone(const std::string& key) = 0;
    virtual bool IsClaimedReward(const std::string& key) = 0;
    virtual bool IsRewardUnClaim(const std::string& key) = 0;
    virtual void ClaimReward(const std::string& key) = 0;
    virtual int GetReward(const std::string& key) = 0;
    virtual int GetSkipCost(const std::string& key) = 0;
    virtual bool IsCanSkip(const std::string& key) = 0;
    // Unsigned, so an implementation has to stop at zero: one second past the end would wrap to
    // 4294967295 where unsigned has 32 bits.
    virtual unsigned GetSecondsRemainTime() = 0;
    virtual void SaveData() = 0;
};

class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;
    virtual void Init() = 0;
    virtual void PushEvent(const std::string& eventName, float value, const std::map<std::string, Json>& values) = 0;
};

class IPlatformNative {
public:
    virtual ~IPlatformNative() = default;
    // A class that overrides just one of the two Share overloads hides the other from calls made
    // through the derived type.
    virtual void Share(const std::string& title, const std::string& message) = 0;
    virtual void Share(const std::string& title, const std::string& message, const std::string& image) = 0;
    virtual void ShowPreloader() = 0;
    virtual void HidePreloader() = 0;
    virtual void SendMail(const std::string& title, const std::string& message, const std::string& address) = 0;
    virtual void ShowConfirm(const std::string& title, const std::string& message, std::function<void(bool)> callback,
                             const std::string& positive, const std::string& negative) = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message, std::function<void(bool)> callback,
                           const std::string& button) = 0;
};

}  // namespace Root
