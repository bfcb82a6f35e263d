/*
 * Each draw moves a 64-bit state on by a fixed step and mixes it into 32 bits, from which the
 * ranges and shapes are derived. The number and order of draws therefore decide every later result
 * of a source. The two shared sources keep separate states, so drawing from one leaves the other
 * alone.
 */
#include "engine/core/random.h"

#include <algorithm>

Random& Random::Shared() {
    static Random source(1);
    return source;
}

Random& Random::Cosmetic() {
    static Random source(2);
    return source;
}

void Random::Seed(uint64_t seed) {
    state = seed;
}

// SplitMix64, whose neighbouring seeds (level numbers) give unrelated streams.
uint32_t Random::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int Random::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    // Scales the draw by the span and keeps the top half: a draw of 2^31 in Range(0, 10) gives 5.
    // A negative span counts down from min, still short of max.
    const auto offset = static_cast<int64_t>(Next() * static_cast<uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float Random::Range(float min, float max) {
    const float share = Value();
    // Rounding can carry min + (max - min) * share past max, which a rule such as "below the rim" would trip on.
    if (share == 1) return max;
    return std::clamp(LerpUnclamped(min, max, share), std::min(min, max), std::max(min, max));
}

float Random::Value() {
    // A float holds 24 bits exactly, so no draw is rounded and 1 can be reached.
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / kLargest;
}

Vec2 Random::InUnitCircle() {
    // The root spreads points evenly over the area instead of crowding the centre.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

Vec3 Random::InUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vec3 Random::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    return WithZ(Rotated({std::sqrt(1 - z * z), 0}, Range(0.0f, 360.0f)), z);
}
