#pragma once

#include <vector>

#include "engine/core/color.h"

/// A value over time through keys with slopes. It holds its end values outside the keys, and is 0 without any.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    std::vector<Key> keys;  // in order of time

    /// Straight lines through (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    /// Eases into and out of each (time, value) point.
    static Curve Smooth(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
};

/// A colour over time. It holds its end colours outside the stops, and is white without any.
struct Gradient {
    struct Stop {
        float time = 0;
        Color color;
    };

    std::vector<Stop> stops;  // in order of time

    static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }
    Color Evaluate(float time) const;
};
