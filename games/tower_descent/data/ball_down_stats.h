#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tower_descent {

/// The game's stored values and parameters, and a few values kept for this launch only. Every write is saved with
/// the frame.
class BallDownStats {
public:
    using TempValue = std::variant<int, float, std::string>;

    static BallDownStats& Instance();

    /// The level to play, 1 for the first; a stored value below 1 reads as 1.
    int level() const;
    void setLevel(int value);
    int scores() const;
    void setScores(int value);
    int bestScores() const;
    void setBestScores(int value);
    bool muteSFX() const;
    void setMuteSFX(bool value);
    int coins() const;
    void setCoins(int value);
    bool SpendCoins(int need);
    int RewardedCount() const;
    void setRewardedCount(int value);
    int adCounter() const;
    void setAdCounter(int value);

    // Parameters by name.
    int GetParamInt(std::string_view name, int fallback = 0) const;
    float GetParamFloat(std::string_view name, float fallback = 0) const;
    std::string GetParamStr(std::string_view name, std::string_view fallback = {}) const;
    void SetParam(std::string_view name, int value);
    void SetParam(std::string_view name, float value);
    void SetParam(std::string_view name, std::string_view value);
    void SetParam(std::string_view name, const char* value) { SetParam(name, std::string_view(value)); }
    bool HasParam(std::string_view name) const;
    int ParamIncInt(std::string_view name, int add);

    // Values kept in memory for this launch.
    void SetTempVar(const std::string& name, TempValue value) { _tempVars[name] = std::move(value); }
    bool HasTempVar(const std::string& name) const { return _tempVars.contains(name); }
    /// Null when absent.
    const TempValue* GetTempVar(const std::string& name) const;
    int GetTempVarInt(const std::string& name, int fallback = 0) const;
    float GetTempVarFloat(const std::string& name, float fallback = 0) const;

    // Named countdowns, stored as the moment they end.
    void SetTimer(std::string_view name, int seconds);
    /// Whole seconds until the timer ends; a timer never set reads as ending now.
    int GetTimer(std::string_view name) const;
    bool HasTimer(std::string_view name) const;

    /// Whole days since the game was first started.
    int DaysFromStart() const;
    /// The day of the first start, as days since 1970.
    long long FirstStartDay() const { return _firstStart; }

    // Remote settings. There is no remote service on this platform: each answers its default.
    bool GetRemoteBool(std::string_view name, bool fallback) const;
    int GetRemoteInt(std::string_view name, int fallback) const;
    float GetRemoteFloat(std::string_view name, float fallback) const;
    std::string GetRemoteStr(std::string_view name, std::string_view fallback) const;
    bool IsRemoteSettingsUpdated() const { return GetTempVarInt("remote_settings_updated") != 0; }
    void RemoteSettingsUpdated();
    void RemoteSettingsCompleted(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);

    // Dates in ISO form, for the store.
    static std::string DayText(long long day);
    static std::optional<long long> ReadDay(std::string_view text);
    static std::string MomentText(long long secondsSince1970);
    static std::optional<long long> ReadMoment(std::string_view text);
    static long long Now();

private:
    BallDownStats();
    void Load();

    static inline std::unique_ptr<BallDownStats> _instance;

    std::map<std::string, TempValue> _tempVars;
    long long _firstStart = 0;
};

}  // namespace tower_descent
