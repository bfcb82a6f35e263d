#pragma once

// Private to this module: it shows the library.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/simulation.h"

namespace physics {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}
/// In radians, of the direction that the rotation turns +x to.
float PlanarAngle(Quat rotation);
b2Transform ToBox2D(const Pose& pose);

/// A collider's shape after a transform.
class Outline final : public LibraryPart {
public:
    Outline(const Shape& shape, const Mat4& transform);

    /// In the space of its body's pose.
    static const b2Shape& Of(ColliderState& collider);
    const b2Shape& Get() const { return round ? static_cast<const b2Shape&>(circle) : polygon; }

private:
    bool round;
    b2CircleShape circle;
    b2PolygonShape polygon;
};

/// 2D physics over Box2D.
class Simulation2D final : public Simulation, private b2ContactListener {
public:
    Simulation2D() : Simulation(true) {}

    bool queriesStartInside = false;

private:
    void Solve(float step) override;
    bool Overlaps(ColliderState& a, ColliderState& b) override;
    void Report(Phase phase, bool trigger, Collider& own, Collider& other, Vec3 normal, Vec3 point) override;
    void OnSceneUnloaded() override;
    void PreSolve(b2Contact* contact, const b2Manifold* before) override;

    std::unique_ptr<b2World> world;  // made for the first solid
};

}  // namespace physics
