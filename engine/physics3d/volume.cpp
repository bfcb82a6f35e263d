#include "engine/physics3d/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <numeric>

namespace physics {
namespace {

// Bullet's solver wants some margin. On a box or cylinder it lies inside and only rounds the edges; on a hull it would
// lie outside, so hulls have none.
constexpr float kSolidEdgeRadius = 0.002f;
constexpr float kTouchingGap = 1e-4f;
constexpr int kMostCastSteps = 40;

/// The nearest rotation to a transform that may be scaled, mirrored, skewed or flattened.
Quat RotationOf(const Mat4& transform) {
    const Vec3 up = Normalized(Vec3(transform[1]));
    const Vec3 forward = Normalized(glm::cross(Vec3(transform[0]), up));
    if (forward == Vec3{}) return kNoRotation;
    const Quat rotation = glm::normalize(glm::quat_cast(glm::mat3(glm::cross(up, forward), up, forward)));
    return glm::length(Vec3{rotation.x, rotation.y, rotation.z}) < 1e-6f ? kNoRotation : rotation;
}

}  // namespace

Volume::Volume(const ColliderState& collider) {
    const Shape& geometry = collider.Geometry();
    const Mat4& toBody = collider.toBody;
    inBody.position = collider.boundsInBody.Center();

    if (geometry.kind == Shape::Kind::Ball) {
        const float radius = std::max(geometry.BallRadius(toBody), kThinnest / 2);
        shape = std::make_unique<btSphereShape>(radius);
        capacity = 4 * kPi / 3 * radius * radius * radius;
        return;
    }
    if (geometry.kind == Shape::Kind::Hull) {
        // The mean of the points stands for the centre of mass.
        const Vec3 mean = std::accumulate(geometry.points.begin(), geometry.points.end(), Vec3{}) /
                          static_cast<float>(geometry.points.size());
        inBody.position = TransformPoint(toBody, geometry.center + mean);
        auto hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(0);
        for (const Vec3 point : geometry.points) {
            hull->addPoint(ToBullet(TransformPoint(toBody, geometry.center + point) - inBody.position), false);
        }
        hull->recalcLocalAabb();
        shape = std::move(hull);
        const Vec3 size = glm::max(collider.boundsInBody.Size(), kThinnest);
        capacity = size.x * size.y * size.z / 2;
        return;
    }

    inBody.rotation = RotationOf(toBody);
    Vec3 size = geometry.size;
    for (int axis = 0; axis < 3; ++axis) size[axis] = std::max(size[axis] * glm::length(Vec3(toBody[axis])), kThinnest);
    if (geometry.kind == Shape::Kind::Box) {
        shape = std::make_unique<btBoxShape>(ToBullet(size / 2.0f));
        capacity = size.x * size.y * size.z;
    } else {
        size.x = size.z = std::max(size.x, size.z);
        shape = std::make_unique<btCylinderShape>(ToBullet(size / 2.0f));
        capacity = kPi / 4 * size.x * size.y * size.z;
    }
    shape->setMargin(collider.trigger ? 0 : std::min(kSolidEdgeRadius, shape->getMargin()));
}

const Volume& Volume::Of(ColliderState& collider) {
    if (!collider.library) collider.library = std::make_unique<Volume>(collider);
    return static_cast<const Volume&>(*collider.library);
}

Placed Volume::InWorld(ColliderState& collider) {
    const Volume& volume = Of(collider);
    const Pose& body = collider.body->pose;
    return {*volume.shape,
            {body.position + body.rotation * volume.inBody.position, body.rotation * volume.inBody.rotation}};
}

// Measured from the second shape's origin, which keeps the precision far out in the world.
Gap GapBetween(const Placed& first, const Placed& second) {
    const Vec3 offset = first.pose.position - second.pose.position;
    const btTransform firstAt = ToBullet(Pose{offset, first.pose.rotation});
    const btTransform secondAt = ToBullet(Pose{{}, second.pose.rotation});
    const btVector3 guess = ToBullet(glm::conjugate(first.pose.rotation) * offset);
    btGjkEpaSolver2::sResults cores;  // the shapes without their margins; a sphere's core is its centre
    if (!btGjkEpaSolver2::Distance(&first.shape, firstAt, &second.shape, secondAt, guess, cores)) return {};

    const Vec3 normal = Normalized(FromBullet(cores.witnesses[0] - cores.witnesses[1]));
    return {cores.distance - first.shape.getMargin() - second.shape.getMargin(), normal};
}

// Advances to the plane that separates the two, again and again. Bullet's own casts stop up to 0.01 short and miss
// what they start in.
std::optional<Impact> Cast(Placed mover, Vec3 direction, float distance, const Placed& target) {
    const Vec3 start = mover.pose.position;
    Impact impact;
    for (int step = 0; step < kMostCastSteps; ++step) {
        mover.pose.position = start + direction * impact.distance;
        const Gap gap = GapBetween(mover, target);
        // At a touch the nearest points are too close together to give a good direction.
        if (step == 0 || gap.width > kTouchingGap) impact.normal = gap.normal;
        if (gap.width <= kTouchingGap) return impact;
        const float closing = -glm::dot(direction, gap.normal);
        if (gap.width > closing * (distance - impact.distance)) return {};
        impact.distance += gap.width / closing;
    }
    return impact;
}

}  // namespace physics
