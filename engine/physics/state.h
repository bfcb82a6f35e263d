#pragma once

#include <memory>

#include "engine/physics/body.h"

// What the simulation keeps about each body and collider that is switched on. Games do not include this.
namespace physics {

/// The least width of a shape. Scaling one to nothing leaves this much, which the libraries can still handle.
inline constexpr float kThinnest = 0.001f;

/// Finite, and small enough for its square to be.
inline bool IsUsable(float value) {
    return std::abs(value) < 1e15f;
}
inline bool IsUsable(Vec3 v) {
    return IsUsable(v.x) && IsUsable(v.y) && IsUsable(v.z);
}
inline bool IsUsable(Quat q) {
    return IsUsable(Vec3{q.x, q.y, q.z}) && IsUsable(q.w);
}
inline bool IsUsable(PhysicsMaterial material) {
    return IsUsable(material.friction) && IsUsable(material.bounciness);
}
inline PhysicsMaterial Tamed(PhysicsMaterial material) {
    return {std::max(material.friction, 0.0f), std::max(material.bounciness, 0.0f)};
}
/// Passes `usable` on, and reports an error that names the node when it is false.
bool Accepts(const Node& node, bool usable);

/// A place in the world. In 2D the rotation is about z alone.
struct Pose {
    Vec3 position;
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
};

/// Whatever a library needs for one body or shape. Dropping it takes the thing out of the library; the next step or
/// query makes another.
class LibraryPart {
public:
    virtual ~LibraryPart() = default;
};

/// A body, or the static anchor of a collider that has none.
struct BodyState {
    Simulation* simulation = nullptr;
    Node* node = nullptr;
    PhysicsBody* component = nullptr;  // null for an anchor
    BodyValues* values = nullptr;
    size_t index = 0;
    std::vector<ColliderState*> colliders;
    std::unique_ptr<LibraryPart> library;  // holds the solid colliders only

    Pose pose;
    Pose previous;  // before the last step
    std::optional<Vec3> plannedPosition;
    std::optional<Quat> plannedRotation;

    // What the node was left with, to tell later what code has done to it.
    Pose shown;
    Vec3 shownLocalPosition;
    Quat shownLocalRotation = kNoRotation;
    Quat tilt = kNoRotation;  // in 2D, the part of the node's rotation that is not about z

    bool nodeMoved = false;
    bool reparented = false;
    bool displaced = false;     // a body above was shown somewhere else, and took the node along
    bool placed = false;        // the pose is not the one that the library has
    bool velocityLent = false;  // by a physics move, for one step
    bool spinLent = false;

    bool IsDynamic() const { return values->type == BodyType::Dynamic; }
    bool HasSolids() const;
    /// Applies this step's gravity, forces and drag.
    void Accelerate(Vec3 gravity, float step);
    void LimitSpin();
    /// Moves by its velocities, through everything.
    void Coast(float step);
};

struct ColliderState {
    Simulation* simulation = nullptr;
    Collider* component = nullptr;
    Node* node = nullptr;
    BodyState* body = nullptr;  // null until the next `Sync`
    size_t index = 0;
    /// Names it in pairs. It is never reused, and a new one ends them all silently.
    uint32_t serial = 0;
    int layer = 0;
    bool trigger = false;

    Mat4 toBody;  // from the node's space, with all scale, to that of the body's pose
    Bounds boundsInBody;
    std::unique_ptr<LibraryPart> library;
    Vec3 sweptFrom;

    bool nodeMoved = true;
    bool reshaped = true;
    bool reparented = true;
    bool teleported = false;  // since the last step
    bool hearsStay = false;

    const Shape& Geometry() const { return component->shape; }
    bool IsSwept() const { return trigger && component->swept; }
    /// Of the shape's origin, in the world.
    Vec3 Center() const {
        return body->pose.position + body->pose.rotation * TransformPoint(toBody, Geometry().center);
    }
    /// In the world; flat in 2D.
    const Bounds& Reach();

private:
    friend class Simulation;

    Bounds reach;
    std::optional<Pose> reachedAt;
};

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

/// The box around `bounds` on their way here from `offset` away.
inline Bounds Stretched(const Bounds& bounds, Vec3 offset) {
    return {glm::min(bounds.min, bounds.min + offset), glm::max(bounds.max, bounds.max + offset)};
}

}  // namespace physics
