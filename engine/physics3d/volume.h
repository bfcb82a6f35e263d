#pragma once

// Private to this module: it shows the library.
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/state.h"

namespace physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

/// A convex shape somewhere in the world.
struct Placed {
    const btConvexShape& shape;
    Pose pose;
};

/// A collider's shape at its scale, centred on its own origin.
class Volume final : public LibraryPart {
public:
    explicit Volume(const ColliderState& collider);

    static const Volume& Of(ColliderState& collider);
    static Placed InWorld(ColliderState& collider);

    std::unique_ptr<btConvexShape> shape;
    Pose inBody;
    float capacity = 0;  // cubic units; an estimate for a hull
};

/// The shortest way between two shapes.
struct Gap {
    float width = 0;  // 0 or less when they overlap
    Vec3 normal;      // from the second to the first; zero when they overlap deeply
};

Gap GapBetween(const Placed& first, const Placed& second);

struct Impact {
    float distance = 0;  // 0 when they overlap from the start
    Vec3 normal;
};

/// Slides `mover` along a direction of length 1 until it touches `target`.
std::optional<Impact> Cast(Placed mover, Vec3 direction, float distance, const Placed& target);

}  // namespace physics
