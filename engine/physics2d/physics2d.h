#pragma once

#include <optional>
#include <vector>

#include "engine/physics/body.h"

// 2D physics, in the world's x and y. The rules and the calls shared with 3D are in engine/physics/body.h and
// collider.h.
//
//     ball.Add<Body2D>().SetMass(2).SetFixedRotation().SetInterpolated();
//     ball.Add<CircleCollider2D>(0.7f).SetMaterial({.friction = 0.2f, .bounciness = 0.4f});
//     goal.Add<BoxCollider2D>(Vec2{2, 1}).SetTrigger();

/// A 2D rigid body. However fast it is, it does not pass through static and kinematic solids.
class Body2D final : public physics::BodyOf<Body2D, Vec2> {
public:
    explicit Body2D(BodyType type = BodyType::Dynamic) { values.type = type; }

    float GravityScale() const { return values.gravityScale; }
    Body2D& SetGravityScale(float value);
    Body2D& SetFixedRotation(bool value = true);
    /// Keeps it from passing through other dynamic bodies too. Costly: for one or two fast bodies.
    Body2D& SetContinuous(bool value = true);

    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const { return values.spin.z * kRadToDeg; }
    Body2D& SetAngularVelocity(float value);
    /// Degrees in -180..180. To set it, turn the node.
    float Angle() const;
    /// A physics move, like `MoveTo`, the short way round.
    void TurnTo(float degrees) { PlanTurn(AngleAxis(degrees, kForward)); }

private:
    physics::Simulation& Home() const override;
};

/// Any 2D collider.
class Collider2D : public Collider {
public:
    using Vector = Vec2;

    /// Null while it is static or switched off.
    Body2D* Body() const { return static_cast<Body2D*>(Carrier()); }
    Vec2 Center() const { return XY(Geometry().center); }
    void SetCenter(Vec2 value) { Recenter(WithZ(value)); }
    /// From the node's transform alone, like `WorldBounds`.
    bool Contains(Vec2 worldPoint) const;

protected:
    using Collider::Collider;

private:
    physics::Simulation& Home() const final;
};

/// Under an uneven scale it takes the larger axis.
class CircleCollider2D final : public physics::Chained<CircleCollider2D, Collider2D> {
public:
    explicit CircleCollider2D(float radius = 0.5f);

    float Radius() const { return Geometry().size.x / 2; }
    CircleCollider2D& SetRadius(float value);
};

/// It may be as small as a pixel.
class BoxCollider2D final : public physics::Chained<BoxCollider2D, Collider2D> {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1});

    Vec2 Size() const { return XY(Geometry().size); }
    BoxCollider2D& SetSize(Vec2 value);
};

/// One report, as its receiver sees it. Keep a `Ref` to a part of it, never the report.
struct Contact2D {
    Collider2D& collider;  // the other one
    Node& node;            // the other collider's own node, not its body's
    Body2D* body;          // the other collider's body; null if it has none
    Collider2D& own;
    Vec2 normal;  // points at the receiver: (0, 1) for what lands on a floor. Zero for a trigger
    Vec2 point;   // zero for a trigger
};

struct RayHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

struct RayOptions2D {
    LayerMask layers = kAllLayers;
    /// Overrides `Physics2D::QueriesStartInside` for this ray.
    std::optional<bool> startInside;
};

/// The settings of 2D physics, which outlive scenes, and its queries, which see triggers too and every move made so
/// far.
class Physics2D {
public:
    /// (0, -9.81) at first.
    static Vec2 Gravity();
    static void SetGravity(Vec2 value);

    /// Whether colliders on these layers touch and overlap each other. At first all do.
    static void SetLayersMeet(int first, int second, bool meet);
    /// Makes all layers meet again. The games number their layers apart, so call it before setting any.
    static void ResetLayers();

    /// Whether a ray hits, at distance 0, a collider that it starts in. Off at first.
    static bool QueriesStartInside();
    static void SetQueriesStartInside(bool value);

    /// Nearest first. The direction may have any length. A ray without a direction or a distance hits nothing.
    static std::vector<RayHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                            const RayOptions2D& options = {});
    /// Of the colliders at that point, the one with the lowest z; null when there is none.
    static Collider2D* OverlapPoint(Vec2 point, LayerMask layers = kAllLayers);
};
