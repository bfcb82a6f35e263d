#pragma once

#include <optional>
#include <vector>

#include "engine/core/node.h"

namespace physics {

class Simulation;
struct ColliderState;

/// A collider's shape in its node's space. In 2D a ball is a circle and a hull a polygon.
struct Shape {
    enum class Kind { Ball, Box, Cylinder, Hull };

    Kind kind = Kind::Box;
    bool flat = false;
    Vec3 size{1, 1, 1};  // whole widths; a hull has its points instead
    std::vector<Vec3> points;
    Vec3 center;

    /// A ball stays round: it takes the largest scale.
    float BallRadius(const Mat4& transform) const;
    Bounds BoundsIn(const Mat4& transform) const;
};

}  // namespace physics

/// How a surface rubs and bounces. Two frictions mix as the root of their product in 2D and as their product in 3D;
/// of two bounces the larger holds.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;

    bool operator==(const PhysicsMaterial&) const = default;
};

/// What 2D and 3D colliders share. A collider belongs to the nearest body on or above its node; without one it is
/// static and follows its node. It takes the node's scale and layer.
///
/// Reports (`Component::OnContactBegin` and the rest) go to its node and to its body's. `SetEnabled(false)`,
/// deactivation and destruction drop its contacts and overlaps, and any report still queued, without an end report.
class Collider : public Component {
public:
    /// A trigger stops nothing and weighs nothing. It reports overlaps with solids and other triggers, as long as
    /// one of the two has a body, of any type, or is swept. Switching begins every overlap and contact anew.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    /// Its own, else its body's, else friction 0.4 (0.6 in 3D) and no bounce.
    PhysicsMaterial Surface() const;
    void SetMaterial(PhysicsMaterial value);

    /// From the node's transform alone, so it is right at once and while inactive.
    Bounds WorldBounds() const { return shape.BoundsIn(node().WorldMatrix()); }

protected:
    explicit Collider(physics::Shape shape) : shape(std::move(shape)) {}

    const physics::Shape& Geometry() const { return shape; }
    // Each refuses a value that is not finite, with an error that names the node.
    void Resize(Vec3 size);
    void Recenter(Vec3 center);

    void SetSweeping(bool value);
    /// Null while it is static or switched off.
    class PhysicsBody* Carrier() const;

private:
    friend class physics::Simulation;
    friend struct physics::ColliderState;

    virtual physics::Simulation& Home() const = 0;
    void OnAdded() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnTransformChanged() final;
    void OnParentChanged() final;
    void ShapeChanged();

    physics::Shape shape;
    std::optional<PhysicsMaterial> material;
    bool trigger = false;
    bool swept = false;
    Transient<physics::ColliderState*> state;  // null while switched off
};

namespace physics {

/// Gives the setters of `Base` the collider's own type, so that a builder can chain them and keep the result.
template <class Self, class Base>
class Chained : public Base {
public:
    Self& SetTrigger(bool value = true) {
        Base::SetTrigger(value);
        return static_cast<Self&>(*this);
    }
    Self& SetMaterial(PhysicsMaterial value) {
        Base::SetMaterial(value);
        return static_cast<Self&>(*this);
    }
    /// The shape's offset from its node.
    Self& SetCenter(typename Base::Vector value) {
        Base::SetCenter(value);
        return static_cast<Self&>(*this);
    }

protected:
    explicit Chained(Shape shape) : Base(std::move(shape)) {}
};

}  // namespace physics
