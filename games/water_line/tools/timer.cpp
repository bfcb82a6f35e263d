/*
 * Measures elapsed time by subtracting the start and the pauses from a clock, and raises
 * onCompleted in the first frame past the target. After that it either starts again or ends,
 * taking its node along if asked to.
 */
#include "games/water_line/tools/timer.h"

namespace water_line {

void Timer::startTiming(float seconds, std::function<void()> completed, const std::function<void(float)>& /*update*/,
                        bool ignoreTimeScale, bool repeat, bool destroyWhenDone) {
    if (completed) onCompleted.Subscribe(*this, std::move(completed));
    // Must come before reStartTimer, which reads the clock that this flag picks.
    isIgnoreTimeScale = ignoreTimeScale;
    isRepeate = repeat;
    isDestory = destroyWhenDone;
    reStartTimer(seconds);
}

void Timer::reStartTimer() {
    timeStart = Time_();
    offsetTime = 0;
    isTimer = true;
    isEnd = false;
}

void Timer::reStartTimer(float seconds) {
    timeTarget = seconds;
    reStartTimer();
}

void Timer::Update() {
    if (!isTimer) return;
    // Started at 10 and paused from 12 to 15, the timer has run for 20 - 10 - 3 = 7 at time 20.
    now = Time_() - timeStart - offsetTime;
    if (now <= timeTarget) return;
    onCompleted.Raise();
    if (isRepeate) {
        reStartTimer();
    } else {
        destory();
    }
}

void Timer::pauseTimer() {
    // A second pause must not move _pauseTime, or the time before it would count as running.
    if (!isTimer) return;
    isTimer = false;
    _pauseTime = Time_();
}

void Timer::connitueTimer() {
    if (isEnd) {
        if (isLog) Log::Info("计时已经结束！请从新计时！");
    } else if (!isTimer) {
        offsetTime += Time_() - _pauseTime;
        isTimer = true;
    }
}

void Timer::destory() {
    isTimer = false;
    isEnd = true;
    if (isDestory) node().Destroy();
}

void Timer::OnAppPause(bool paused) {
    if (paused) {
        pauseTimer();
    } else {
        connitueTimer();
    }
}

}  // namespace water_line
