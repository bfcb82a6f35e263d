#pragma once

#include <optional>
#include <vector>

#include "engine/physics/body.h"

// 3D physics. The rules and the calls shared with 2D are in engine/physics/body.h and collider.h.
//
//     crate.Add<Body3D>().SetUsesGravity(false).SetLocks({.moveZ = true, .turnX = true, .turnY = true});
//     crate.Add<BoxCollider3D>(Vec3{0.4f, 1, 0.4f}).SetMaterial({.friction = 0.3f});
//     shot.Add<SphereCollider3D>(0.1f).SetTrigger().SetSwept();

/// The world axes along and about which the simulation may not move a dynamic body. Code still may.
struct AxisLocks {
    bool moveX = false;
    bool moveZ = false;
    bool turnX = false;
    bool turnY = false;
    bool turnZ = false;
};

/// A 3D rigid body. However fast it is, it stops on the surface of static and kinematic solids. One without a solid
/// collider just flies, and costs next to nothing.
class Body3D final : public physics::BodyOf<Body3D, Vec3> {
public:
    static constexpr float kDefaultMaxAngularSpeed = 7;

    explicit Body3D(BodyType type = BodyType::Dynamic);

    Body3D& SetUsesGravity(bool value);
    /// Replaces all six; `SetLocks({})` frees the body.
    Body3D& SetLocks(AxisLocks locks);

    /// Radians per second about the world's axes.
    Vec3 AngularVelocity() const { return values.spin; }
    Body3D& SetAngularVelocity(Vec3 value);
    /// Radians per second; each step holds a dynamic body to it. The sign is ignored.
    Body3D& SetMaxAngularSpeed(float value);
    /// Acts in the next step.
    void AddAngularImpulse(Vec3 impulse) { Push(values.angularImpulse, impulse); }

    Quat Rotation() const { return SimulatedRotation(); }
    /// Turns body and node at once, without an angular velocity.
    void SetRotation(Quat value) { Turn(value); }
    /// A physics move, like `MoveTo`.
    void TurnTo(Quat rotation) { PlanTurn(rotation); }

private:
    physics::Simulation& Home() const override;
};

/// Any 3D collider. None has a margin: it is exactly as large as it says.
class Collider3D : public Collider {
public:
    using Vector = Vec3;

    /// Null while it is static or switched off.
    Body3D* Body() const { return static_cast<Body3D*>(Carrier()); }
    Vec3 Center() const { return Geometry().center; }
    void SetCenter(Vec3 value) { Recenter(value); }

protected:
    using Collider::Collider;

private:
    physics::Simulation& Home() const final;
};

/// Under an uneven scale it takes the largest axis.
class SphereCollider3D final : public physics::Chained<SphereCollider3D, Collider3D> {
public:
    explicit SphereCollider3D(float radius = 0.5f);

    float Radius() const { return Geometry().size.x / 2; }
    SphereCollider3D& SetRadius(float value);
    /// As a trigger it then also enters whatever lay on its way since the last step, nearest first, however it was
    /// moved. The way begins where it was switched on: place it first, or use `Teleport`.
    SphereCollider3D& SetSwept(bool value = true);
};

class BoxCollider3D final : public physics::Chained<BoxCollider3D, Collider3D> {
public:
    explicit BoxCollider3D(Vec3 size = {1, 1, 1});

    Vec3 Size() const { return Geometry().size; }
    BoxCollider3D& SetSize(Vec3 value);
};

/// Stands along its node's y.
class CylinderCollider3D final : public physics::Chained<CylinderCollider3D, Collider3D> {
public:
    explicit CylinderCollider3D(float radius = 0.5f, float height = 1);
};

/// The convex hull of at least one point.
class ConvexCollider3D final : public physics::Chained<ConvexCollider3D, Collider3D> {
public:
    explicit ConvexCollider3D(std::vector<Vec3> points);
};

/// One report, as its receiver sees it. Keep a `Ref` to a part of it, never the report.
struct Contact3D {
    Collider3D& collider;  // the other one
    Node& node;            // the other collider's own node, not its body's
    Body3D* body;          // the other collider's body; null if it has none
    Collider3D& own;
    Vec3 normal;  // points at the receiver: (0, 1, 0) for what lands on a floor. Zero for a trigger
    Vec3 point;   // zero for a trigger
};

struct RayHit3D {
    Collider3D* collider = nullptr;
    Vec3 point;  // on the collider
    Vec3 normal;
    float distance = 0;  // along the ray
};

/// The settings of 3D physics, which outlive scenes, and its queries, which see triggers too and every move made so
/// far. A query does not hit a collider that it starts in.
class Physics3D {
public:
    /// (0, -9.81, 0) at first.
    static Vec3 Gravity();
    static void SetGravity(Vec3 value);

    /// Whether colliders on these layers touch and overlap each other. At first all do, so the neighbouring triggers
    /// of two bodies report each other: put such a crowd on a layer that does not meet itself.
    static void SetLayersMeet(int first, int second, bool meet);
    /// Makes a layer meet these layers and no others.
    static void SetLayerMeetsOnly(int layer, LayerMask others);
    /// Makes all layers meet again. The games number their layers apart, so call it before setting any.
    static void ResetLayers();

    static std::optional<RayHit3D> Raycast(const Ray& ray, float distance = kInfinity, LayerMask layers = kAllLayers);
    static std::optional<RayHit3D> SphereCast(const Ray& ray, float radius, float distance = kInfinity,
                                              LayerMask layers = kAllLayers);
};
