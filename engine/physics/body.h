#pragma once

#include <optional>

#include "engine/physics/collider.h"

enum class BodyType {
    Dynamic,    // moved by gravity, forces and contacts; a solid contact needs one of these
    Kinematic,  // moved only by its velocity and by code
    Static      // has no velocity
};

/// Puts a node somewhere else as if it had always been there: no trigger on or below it is swept along the way,
/// interpolation starts afresh, and the overlaps and contacts that this ends get no end report. Called from a report,
/// it also drops the begin reports still queued for those colliders. Velocities stay as they are.
void Teleport(Node& node, Vec3 position);

namespace physics {

struct BodyState;

/// What a body is given and how it moves. 2D bodies use x and y, and turn about z.
struct BodyValues {
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    float maxAngularSpeed = kInfinity;
    std::optional<PhysicsMaterial> material;
    Vec3 freeToMove{1, 1, 1};  // 0 for a locked axis
    Vec3 freeToTurn{1, 1, 1};
    bool interpolated = false;
    bool continuous = false;

    Vec3 velocity;
    Vec3 spin;  // radians per second

    // These last for one step.
    Vec3 force;
    Vec3 acceleration;
    Vec3 angularImpulse;
};

}  // namespace physics

/// What 2D and 3D bodies share; `physics::BodyOf` below has the calls. A body moves its node and the colliders on and
/// below it, and never sleeps. Every call works before it wakes, and refuses a value that is not finite with an error
/// that names the node.
///
/// Moving its node, or one above it, from code (as tweens do) takes the body along at once and gives it no velocity.
/// While a body above it is moved by the simulation, it keeps its own place in the world.
class PhysicsBody : public Component {
protected:
    Vec3 SimulatedPosition() const;
    Quat SimulatedRotation() const;
    void Place(Vec3 position);
    void Turn(Quat rotation);
    void PlanMove(Vec3 position);
    void PlanTurn(Quat rotation);
    void ChangeType(BodyType type);
    void ChangeMass(float mass);
    void ChangeMaterial(PhysicsMaterial material);
    void ChangeFreedom(Vec3 toMove, Vec3 toTurn);
    void ChangeVelocity(Vec3 velocity);
    void ChangeSpin(Vec3 spin);
    void Assign(float& field, float value);
    /// Does nothing unless the body is dynamic.
    void Push(Vec3& sum, Vec3 amount);

    physics::BodyValues values;

private:
    friend class physics::Simulation;

    virtual physics::Simulation& Home() const = 0;
    void OnAdded() final { WatchTransform(); }
    void OnEnable() final;
    void OnDisable() final;
    void OnTransformChanged() final;
    void OnParentChanged() final;
    /// The state, with any move of the node taken in; null while switched off.
    physics::BodyState* Current() const;
    void Rebuild();

    Transient<physics::BodyState*> state;
};

namespace physics {

/// The calls that `Body2D` and `Body3D` have in common, each with its own kind of vector.
template <class Self, class Vector>
class BodyOf : public PhysicsBody {
public:
    /// Overlaps and contacts survive a change of type. Becoming static zeroes the velocities.
    BodyType Type() const { return values.type; }
    Self& SetType(BodyType value) {
        ChangeType(value);
        return self();
    }

    /// For the whole body. The centre of mass and the inertia come from its solid colliders.
    float Mass() const { return values.mass; }
    Self& SetMass(float value) {
        ChangeMass(value);
        return self();
    }
    /// Each step divides the velocity by 1 + drag × step.
    float Drag() const { return values.drag; }
    Self& SetDrag(float value) {
        Assign(values.drag, std::max(value, 0.0f));
        return self();
    }
    Self& SetAngularDrag(float value) {
        Assign(values.angularDrag, std::max(value, 0.0f));
        return self();
    }
    /// For those of its colliders that have none of their own.
    Self& SetMaterial(PhysicsMaterial value) {
        ChangeMaterial(value);
        return self();
    }
    /// Outside fixed callbacks and reports the node then trails the body by up to a step, so that it moves smoothly.
    Self& SetInterpolated(bool value = true) {
        values.interpolated = value;
        return self();
    }

    Vector Velocity() const { return Vector(values.velocity); }
    Self& SetVelocity(Vector value) {
        ChangeVelocity(Widen(value, 0));
        return self();
    }
    /// Forces and accelerations act in the next step only; an impulse changes the velocity at once.
    void AddForce(Vector force) { Push(values.force, Widen(force, 0)); }
    void AddAcceleration(Vector acceleration) { Push(values.acceleration, Widen(acceleration, 0)); }
    void AddImpulse(Vector impulse) { Push(values.velocity, Widen(impulse, 0) / values.mass); }

    /// Where the simulation has it, which is ahead of an interpolated node.
    Vector Position() const { return Vector(SimulatedPosition()); }
    /// Moves body and node at once, without a velocity. Overlaps begin and end as usual.
    void SetPosition(Vector value) { Place(AtOwnDepth(value)); }
    /// See `::Teleport`.
    void Teleport(Vector position) { ::Teleport(node(), AtOwnDepth(position)); }
    /// A physics move, made in the next step. A kinematic body gets the velocity of that move for that step, so it
    /// carries what rests on it; a dynamic one is put there and keeps its own velocity.
    void MoveTo(Vector position) { PlanMove(AtOwnDepth(position)); }

protected:
    Self& self() { return static_cast<Self&>(*this); }

private:
    static Vec3 Widen(Vec2 v, float z) { return WithZ(v, z); }
    static Vec3 Widen(Vec3 v, float) { return v; }
    Vec3 AtOwnDepth(Vector v) const { return Widen(v, node().Position().z); }
};

}  // namespace physics
