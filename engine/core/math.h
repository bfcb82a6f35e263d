#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: x right, y up, z away from the camera. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline Vec2 XY(Vec3 v) {
    return {v.x, v.y};
}
inline Vec3 WithZ(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}

/// Unlike `std::clamp`, bears `low > high`.
inline float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero.
inline float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

template <class T>
T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps into 0..length, negative values too.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

// These saturate at the ends of the integer range and give 0 for NaN, where a plain cast would be undefined.
int TruncateToInt(double value);
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

inline bool IsFinite(float v) {
    return std::isfinite(v);
}
inline bool IsFinite(Vec2 v) {
    return IsFinite(v.x) && IsFinite(v.y);
}
inline bool IsFinite(Vec3 v) {
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z);
}
inline bool IsFinite(Quat q) {
    return IsFinite(Vec3{q.x, q.y, q.z}) && IsFinite(q.w);
}

/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// Counter-clockwise.
Vec2 Rotated(Vec2 v, float degrees);
/// 0..180.
float AngleBetween(Vec3 a, Vec3 b);

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

/// One step of a critically damped spring, `Time::Delta()` long. It never overshoots, and a step of 0 changes nothing.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed = kInfinity);
/// The same over a step of one's own choosing, such as a frame's time capped against a feedback that would diverge.
Vec3 SmoothDampStep(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float step, float maxSpeed = kInfinity);

/// Applied z, then x, then y. Positive yaw turns +z towards +x; positive z is counter-clockwise on screen.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
inline Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = {1, 1, 1});
inline Vec3 TransformPoint(const Mat4& m, Vec3 p) {
    return Vec3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]);
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the width and of the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The smallest box around this one after the transform.
    Bounds Transformed(const Mat4& transform) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};
