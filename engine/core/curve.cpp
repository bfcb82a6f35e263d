/*
 * Evaluates keyed curves and colour gradients by finding the two keys around a time and blending
 * between them. Times before the first key or after the last take that end's value. The search
 * needs keys in ascending order of time.
 */
#include "engine/core/curve.h"

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve;
    for (const Vec2 point : points) curve.keys.push_back({point.x, point.y});
    return curve;
}

Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve = Smooth(points);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        // Two points at the same x get a slope of 0 instead of a division by zero.
        curve.keys[i - 1].outSlope = curve.keys[i].inSlope = step.x > 0 ? step.y / step.x : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so `span` is above 0 even where keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // A cubic Hermite blend. From (0, 0) to (2, 4) with both slopes 2, time 0.5 gives 0.625 +
    // 0.375 = 1, on the straight line.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return kWhite;
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}
