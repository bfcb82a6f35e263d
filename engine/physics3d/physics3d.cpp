/*
 * Sets up 3D bodies and colliders and answers ray and sphere casts. Setters pass their values to
 * the shared base or write them to the body's values, and the simulation comes from `Space`. Both
 * casts run through `SphereCast`, which rules out distant colliders with `Approach` before it does
 * the exact cast against a collider's volume.
 */
#include "engine/physics3d/physics3d.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics3d/simulation3d.h"
#include "engine/physics3d/volume.h"

using physics::IsUsable;
using physics::Shape;

namespace {

constexpr float kLongestRay = 100000;

physics::Simulation3D& Space() {
    return World::Use<physics::Simulation3D>();
}

Shape HullOf(std::vector<Vec3> points) {
    Require(!points.empty(), "a convex collider needs points");
    return {.kind = Shape::Kind::Hull, .points = std::move(points)};
}

/// How far along the ray the ball around these bounds begins; none if the ray passes it by.
std::optional<float> Approach(const Ray& ray, const Bounds& bounds, float padding) {
    // Half the diagonal reaches every corner of the box. The ray's direction must have length 1,
    // or `along` would not be a distance.
    const float radius = glm::length(bounds.Size()) / 2 + padding;
    const float along = glm::dot(bounds.Center() - ray.origin, ray.direction);
    // The first test drops a ball that lies wholly behind the origin, the second one that the
    // ray's line misses.
    if (along < -radius || glm::distance(ray.At(along), bounds.Center()) > radius) return {};
    // A cube of width 2 centred 10 ahead, with a padding of 0.1, has a ball of radius 1.83, so the
    // result is 8.17. From within the ball it is 0.
    return std::max(along - radius, 0.0f);
}

}  // namespace

Body3D::Body3D(BodyType type) {
    values.type = type;
    values.maxAngularSpeed = kDefaultMaxAngularSpeed;
}

physics::Simulation& Body3D::Home() const {
    return Space();
}

Body3D& Body3D::SetUsesGravity(bool value) {
    values.gravityScale = value ? 1 : 0;
    return *this;
}

Body3D& Body3D::SetLocks(AxisLocks locks) {
    // Locks become factors, 0 for locked and 1 for free. Movement along y stays free here.
    ChangeFreedom(Vec3(!locks.moveX, 1, !locks.moveZ), Vec3(!locks.turnX, !locks.turnY, !locks.turnZ));
    return *this;
}

Body3D& Body3D::SetAngularVelocity(Vec3 value) {
    // In radians per second as given, unlike the degrees that `Body2D` takes.
    ChangeSpin(value);
    return *this;
}

Body3D& Body3D::SetMaxAngularSpeed(float value) {
    // With a negative limit `LimitSpin` would reverse the spin, so the sign is dropped.
    Assign(values.maxAngularSpeed, std::abs(value));
    return *this;
}

physics::Simulation& Collider3D::Home() const {
    return Space();
}

SphereCollider3D::SphereCollider3D(float radius) : Chained({.kind = Shape::Kind::Ball, .size = Vec3(2 * radius)}) {}

SphereCollider3D& SphereCollider3D::SetRadius(float value) {
    Resize(Vec3(2 * value));
    return *this;
}

SphereCollider3D& SphereCollider3D::SetSwept(bool value) {
    SetSweeping(value);
    return *this;
}

BoxCollider3D::BoxCollider3D(Vec3 size) : Chained({.kind = Shape::Kind::Box, .size = size}) {}

BoxCollider3D& BoxCollider3D::SetSize(Vec3 value) {
    Resize(value);
    return *this;
}

// The axis is y: a radius of 0.5 and a height of 2 give a size of {1, 2, 1}.
CylinderCollider3D::CylinderCollider3D(float radius, float height)
    : Chained({.kind = Shape::Kind::Cylinder, .size = {2 * radius, height, 2 * radius}}) {}

ConvexCollider3D::ConvexCollider3D(std::vector<Vec3> points) : Chained(HullOf(std::move(points))) {}

Vec3 Physics3D::Gravity() {
    return Space().Gravity();
}
void Physics3D::SetGravity(Vec3 value) {
    Space().SetGravity(value);
}

void Physics3D::SetLayersMeet(int first, int second, bool meet) {
    Space().layers.Set(first, second, meet);
}
void Physics3D::SetLayerMeetsOnly(int layer, LayerMask others) {
    Space().layers.SetOnly(layer, others);
}
void Physics3D::ResetLayers() {
    Space().layers.Reset();
}

std::optional<RayHit3D> Physics3D::Raycast(const Ray& ray, float distance, LayerMask layers) {
    // A ray is a sphere of radius 0.
    return SphereCast(ray, 0, distance, layers);
}

std::optional<RayHit3D> Physics3D::SphereCast(const Ray& ray, float radius, float distance, LayerMask layers) {
    if (!IsUsable(ray.origin) || !IsUsable(ray.direction) || !IsUsable(radius) || std::isnan(distance)) {
        Errors::Report("a 3D query with a value that is not finite was refused");
        return {};
    }
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // Without a direction there is nothing to cast along.
    if (unit.direction == Vec3{}) return {};
    radius = std::max(radius, 0.0f);
    // Infinity is allowed and cut here. A negative distance finds nothing, because no approach is
    // below 0.
    distance = std::min(distance, kLongestRay);

    constexpr float kClearance = 0.1f;  // keeps the cast's start outside the collider
    const btSphereShape ball(radius);
    std::optional<RayHit3D> nearest;
    for (const auto& collider : Space().SyncedColliders()) {
        if (!(layers & LayerBit(collider->layer))) continue;
        // The exact cast begins near the collider instead of at the ray's origin, which keeps its
        // length short and its result precise far away. The radius is part of the padding, so the
        // sphere cannot touch the collider before that point.
        const std::optional<float> skipped = Approach(unit, collider->Reach(), radius + kClearance);
        if (!skipped || *skipped > distance) continue;
        const auto impact = physics::Cast({ball, {unit.At(*skipped)}}, unit.direction, distance - *skipped,
                                          physics::Volume::InWorld(*collider));
        // The clearance keeps a start farther along the ray off the collider, so a distance of 0
        // means that the sphere touches it at the ray's own origin. Such colliders are passed
        // over.
        if (!impact || impact->distance == 0) continue;
        // Each hit shortens the cast, so later colliders are searched only up to the nearest hit
        // so far, and the last one stored is the result.
        distance = *skipped + impact->distance;
        // `distance` is how far the sphere's centre travels; stepping back along the normal gives
        // the surface point. A sphere of radius 0.5 that lands on a floor at y = 0 has its centre
        // at 0.5 and its point at 0.
        nearest = {static_cast<Collider3D*>(collider->component), unit.At(distance) - impact->normal * radius,
                   impact->normal, distance};
    }
    return nearest;
}
