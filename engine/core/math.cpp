/*
 * Vector, rotation and box helpers. The public overloads for Vec2, Vec3 and float share templates,
 * so a change to one of these reaches them all. Angles are degrees at the interface and radians
 * inside, and a vector too short to have a direction gives zero or no rotation.
 */
#include "engine/core/math.h"

#include "engine/core/clock.h"

namespace {

constexpr float kShortestVector = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > kShortestVector ? v / length : V{};
}

template <class V>
V StepTowards(V from, V to, float maxStep) {
    const float distance = glm::length(to - from);
    // The last step lands exactly on the target: from 8 to 10 with a step of 3 gives 10. The test
    // for 0 prevents a division by zero when maxStep is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

// A critically damped spring, whose velocity the caller keeps between calls. From 0 to 10 at rest,
// with smoothTime 1, delta 0.5 and no effective speed limit, stiffness is 2, decay 0.368 and pull
// -10, which gives 2.64 and a velocity of 7.36.
template <class V>
V Damp(V from, V to, V& velocity, float smoothTime, float maxSpeed, float delta) {
    if (delta <= 0) return from;
    smoothTime = std::max(smoothTime, 0.0001f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * delta);
    // Speed is limited by bringing the goal nearer.
    const V goal = StepTowards(from, to, maxSpeed * smoothTime);
    const V offset = from - goal;
    const V pull = (velocity + offset * stiffness) * delta;
    velocity = (velocity - pull * stiffness) * decay;
    const V result = goal + (offset + pull) * decay;
    // Positive only when the result has passed the target; then it stops there.
    if (glm::dot(to - from, result - to) <= 0) return result;
    velocity = V{};
    return to;
}

float FullCircleDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // Rounding noise just under zero must not read as almost a full turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined for a double outside int's range. 3.9 gives 3,
    // and 1e12 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// From 0 to 180, without a sign. It needs no unit vectors and stays exact near 0 and 180, where an
// arc cosine loses precision.
float AngleBetween(Vec3 a, Vec3 b) {
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed) {
    return Damp(from, to, velocity, smoothTime, maxSpeed, Time::Delta());
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed) {
    return Damp(from, to, velocity, smoothTime, maxSpeed, Time::Delta());
}

Vec3 SmoothDampStep(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float step, float maxSpeed) {
    return Damp(from, to, velocity, smoothTime, maxSpeed, step);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // The rightmost turn applies first: z, then x, then y. ToEuler relies on this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, where asin gives NaN.
    const double sinPitch = std::clamp(-m[2][1], -1.0, 1.0);
    const float pitch = FullCircleDegrees(std::asin(sinPitch));
    // Looking straight up or down, yaw and roll are one turn.
    if (std::abs(sinPitch) > 0.9999999) return {pitch, FullCircleDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, FullCircleDegrees(std::atan2(m[2][0], m[2][2])), FullCircleDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // Up is parallel to forward, or zero. Another sideways axis is chosen by whether forward lies
    // close to kRight, so that the replacement cannot vanish too.
    if (right == Vec3{})
        right = std::abs(forward.x) < 0.9f ? Normalized(kRight - forward * forward.x)
                                           : glm::normalize(glm::cross(kUp, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

// Scales first, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// The axis-aligned box around the transformed one. Absolute values add up each axis's reach: a
// cube of size 2 turned by 45 degrees about one axis becomes 2.83 wide along the other two.
Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 size = Size();
    const Vec4 reach =
        glm::abs(transform[0]) * size.x + glm::abs(transform[1]) * size.y + glm::abs(transform[2]) * size.z;
    return Around(TransformPoint(transform, Center()), Vec3(reach));
}
