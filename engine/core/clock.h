#pragma once

#include <optional>

/// The clocks of the frame loop, in seconds. All but the wall clock stand still behind a full-screen ad.
class Time {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kLongestFrame = 1.0f / 3;

    /// This frame's scaled length; the fixed step inside fixed callbacks and contact reports.
    static float Delta() { return state.inFixedStep ? state.stepInProgress : state.delta; }
    static float UnscaledDelta() { return state.unscaledDelta; }
    /// `Delta` averaged over the last few frames.
    static float SmoothDelta() { return state.smoothDelta; }

    /// Scaled time since the app started.
    static float Now() { return static_cast<float>(state.inFixedStep ? state.now - state.unsimulated : state.now); }
    /// Unscaled time since the app started.
    static float Real() { return static_cast<float>(state.real); }
    static int Frame() { return state.frame; }

    static float Scale() { return state.scale; }
    static void SetScale(float scale);
    static float FixedStep() { return state.fixedStep; }
    /// Counts from the next step on.
    static void SetFixedStep(float seconds);
    /// How far the frame is between the last fixed step and the next, in 0..1.
    static float StepFraction();

    /// Seconds since 1970, UTC.
    static double Wall();
    /// Detaches the wall clock from the system's: from here it advances with the frames.
    static void SetWall(double secondsSince1970) { state.wall = secondsSince1970; }

private:
    friend class World;
    friend class Scheduler;

    struct State {
        double now = 0;
        double real = 0;
        double unsimulated = 0;
        std::optional<double> wall;
        float delta = kFrame;
        float unscaledDelta = kFrame;
        float smoothDelta = kFrame;
        float scale = 1;
        float fixedStep = 0.02f;
        float stepInProgress = 0;
        int frame = 0;
        bool inFixedStep = false;
    };

    static void Advance(float realDelta);

    static State state;
};
