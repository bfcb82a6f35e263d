#pragma once

#include "engine/animation/ease.h"

/// How a tween goes on after its first pass.
enum class Loop {
    Restart,      ///< jumps back to its start
    Yoyo,         ///< runs back and forth; each way is one pass
    Incremental,  ///< adds the same change again
};

/// As a number of passes.
inline constexpr int kEndless = -1;

/// Turns the time since a tween was begun into its progress. Code tweens and tween components both run on it.
struct Timeline {
    /// A place within the passes.
    struct Point {
        int pass = 0;
        float fraction = 0;  // of the way from the start value to the end value, before easing
    };

    float delay = 0;
    float duration = 0;  // of one pass
    int passes = 1;
    Loop loop = Loop::Restart;

    /// With the delay; infinite when endless.
    double Length() const;
    /// These two forgive the rounding of a sum of frame times, so that 0.5 s are 30 frames and never 31.
    bool IsPastDelay(double time) const;
    bool IsOver(double time) const;

    Point PointAt(double time) const;
    /// 0 at the start value and 1 at the end value; it goes on rising in incremental passes.
    float Progress(double time, const Easing& easing) const;
};

/// As `LerpUnclamped`, but it lands exactly on `to`.
template <class T>
T Mix(T from, T to, float progress) {
    return progress == 1 ? to : LerpUnclamped(from, to, progress);
}
