/*
 * Advances the frame clocks, which share one static state, and checks the settings that drive
 * them.
 */
#include "engine/core/clock.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/math.h"

Time::State Time::state;

void Time::SetScale(float scale) {
    Require(scale >= 0 && scale <= 100, "the time scale must be between 0 and 100");
    state.scale = scale;
}

void Time::SetFixedStep(float seconds) {
    // The lower bound also keeps the division in `StepFraction` away from zero.
    Require(seconds >= 0.0001f && seconds <= 10, "the fixed step must be between 0.0001 and 10 seconds");
    state.fixedStep = seconds;
}

float Time::StepFraction() {
    // With 0.005 seconds unsimulated and a step of 0.02, this is 0.25.
    return Clamp01(static_cast<float>(state.unsimulated / state.fixedStep));
}

double Time::Wall() {
    if (state.wall) return *state.wall;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::Advance(float realDelta) {
    constexpr float kSmoothing = 0.2f;
    ++state.frame;
    // A one-second stall counts as a third of a second, so at scale 2 `now` moves by two thirds.
    state.unscaledDelta = std::min(realDelta, kLongestFrame);
    state.delta = state.unscaledDelta * state.scale;
    state.smoothDelta = Lerp(state.smoothDelta, state.delta, kSmoothing);
    state.real += state.unscaledDelta;
    state.now += state.delta;
    state.unsimulated += state.delta;
}
