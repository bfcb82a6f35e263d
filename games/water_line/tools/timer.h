#pragma once

#include <functional>
#include <string>

#include "engine/core/node.h"

namespace water_line {

/// A countdown on a node of its own, which pauses with the app.
class Timer final : public Component {
public:
    bool isLog = true;
    Event<> onCompleted;

    static Timer& createTimer(std::string name) { return Node::Create(std::move(name)).Add<Timer>(); }

    void startTiming(float seconds, std::function<void()> completed = {}, const std::function<void(float)>& update = {},
                     bool ignoreTimeScale = true, bool repeat = false, bool destroyWhenDone = true);
    void reStartTimer();
    void reStartTimer(float seconds);
    /// Adds to the time that it runs for.
    void changeTargetTime(float seconds) { timeTarget += seconds; }
    void pauseTimer();
    void connitueTimer();
    /// Ends it without completing.
    void destory();

    float GetLeftTime() const { return Clamp(timeTarget - now, 0, timeTarget); }
    bool IsTimer() const { return isTimer; }

private:
    void Update() override;
    void OnAppPause(bool paused) override;
    float Time_() const { return isIgnoreTimeScale ? Time::Real() : Time::Now(); }

    float timeTarget = 0;
    float timeStart = 0;
    float _pauseTime = 0;
    float offsetTime = 0;  // spent in pauses
    bool isTimer = false;
    bool isDestory = true;
    bool isEnd = false;
    bool isIgnoreTimeScale = true;
    bool isRepeate = false;
    float now = 0;
};

}  // namespace water_line
