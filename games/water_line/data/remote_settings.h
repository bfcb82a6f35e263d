#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shell/water_singleton.h"

namespace water_line {

/// Downloads the interstitial pacing tables, if the settings give an address, and puts them into `GameConfigs`.
class WWWJsonData final : public Component {
    void Start() override;
    static Routine Fetch(std::string address);
};

/// Asks a time service for the date and time.
class NetTime final : public shell::WaterSingleton<NetTime> {
public:
    struct TimePar {
        int64_t dt = 0;  // ticks of 100 ns since the year 1
    };
    using Callback = std::function<void(TimePar)>;

    NetTime();

    std::string timeURL;

    void GetNowTime(Callback receiver);
    /// An answer that is not a date stands for the device's local time.
    void SplitTime(const std::string& answer) const;

private:
    void Start() override;
    Routine Fetch();

    Callback callBack;
};

/// A clock that starts from the time service's answer and then follows real time.
class GameServerTime final : public shell::WaterSingleton<GameServerTime> {
public:
    /// Whole seconds since the year 1; 0 until the answer has come.
    int64_t CurTime() const { return curTime; }
    static bool IsInInternet();
    void ToGetNetTime();
    void TimeCallback(NetTime::TimePar time);

private:
    void Start() override;
    void Update() override;
    void OnAppPause(bool paused) override;

    int64_t curTime = 0;
    float realtimeSinceStartup = 0;
    bool isStartTimer = false;
};

}  // namespace water_line
