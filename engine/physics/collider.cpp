/*
 * Holds a collider's shape, material and flags, and passes changes on to its simulation state,
 * which exists only while it is enabled. Setters store the value in any case; changes of size,
 * centre or material mark the state as reshaped, while a trigger switch goes straight to the
 * simulation. The shape helpers work out world bounds from a transform.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"

using physics::Accepts;
using physics::IsUsable;

namespace {

constexpr PhysicsMaterial kDefaultMaterial3D{.friction = 0.6f};

bool AllUsable(const std::vector<Vec3>& points) {
    return std::ranges::all_of(points, [](Vec3 point) { return IsUsable(point); });
}

}  // namespace

float physics::Shape::BallRadius(const Mat4& transform) const {
    const auto scale = [&](int axis) { return glm::length(Vec3(transform[axis])); };
    // A ball stays round under uneven scale by taking the largest: a width of 2 scaled by (1, 3,
    // 2) has radius 3. Flat shapes ignore z.
    return size.x / 2 * std::max({scale(0), scale(1), flat ? 0 : scale(2)});
}

Bounds physics::Shape::BoundsIn(const Mat4& transform) const {
    if (kind == Kind::Ball) {
        const float width = 2 * BallRadius(transform);
        return Bounds::Around(TransformPoint(transform, center), {width, width, flat ? 0 : width});
    }
    if (kind != Kind::Hull) return Bounds::Around(center, size).Transformed(transform);
    // Starts from a real point, since a box begun at the origin would wrongly include it. A hull
    // therefore needs at least one point.
    const Vec3 first = TransformPoint(transform, center + points.front());
    Bounds bounds{first, first};
    for (const Vec3 point : points) bounds.Include(TransformPoint(transform, center + point));
    return bounds;
}

// A constructor has no node to name, so its values are checked here.
void Collider::OnAdded() {
    WatchTransform();
    shape.size = glm::abs(shape.size);
    if (Accepts(node(), IsUsable(shape.size) && AllUsable(shape.points))) return;
    shape.size = {};
    // The points are zeroed, not removed, so a refused hull still has a first point for BoundsIn
    // to read.
    std::ranges::fill(shape.points, Vec3{});
}

void Collider::OnEnable() {
    *state = &Home().Add(*this);
}

void Collider::OnDisable() {
    // The pointer is cleared first, so calls made during the removal see a collider without a
    // state.
    physics::ColliderState* gone = std::exchange(*state, nullptr);
    gone->simulation->Remove(*gone);
}

void Collider::OnTransformChanged() {
    if (*state) (*state)->simulation->NoteMove(**state);
}

void Collider::OnParentChanged() {
    if (*state) (*state)->reparented = true;
}

PhysicsBody* Collider::Carrier() const {
    return *state ? (*state)->simulation->CarrierOf(**state) : nullptr;
}

void Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value && *state) (*state)->simulation->SwitchTrigger(**state, value);
}

void Collider::SetSweeping(bool value) {
    // Any change restarts the sweep at the present centre, so no path from an older place is used.
    if (std::exchange(swept, value) != value && *state) (*state)->sweptFrom = node().ToWorld(shape.center);
}

PhysicsMaterial Collider::Surface() const {
    if (material) return *material;
    // The collider's own material wins, then its body's, then a default for 2D or 3D. Carrier is
    // null without a state, which also guards the access to it here.
    const physics::BodyState* body = Carrier() ? (*state)->body : nullptr;
    if (body && body->values->material) return *body->values->material;
    return shape.flat ? PhysicsMaterial{} : kDefaultMaterial3D;
}

void Collider::SetMaterial(PhysicsMaterial value) {
    if (material == value || !Accepts(node(), IsUsable(value))) return;
    material = physics::Tamed(value);
    ShapeChanged();
}

void Collider::Resize(Vec3 size) {
    // Sizes are compared without their signs, so (-2, 1, 1) changes nothing on a shape of (2, 1,
    // 1) and causes no reshaping.
    if (!Accepts(node(), IsUsable(size)) || shape.size == glm::abs(size)) return;
    shape.size = glm::abs(size);
    ShapeChanged();
}

void Collider::Recenter(Vec3 center) {
    if (!Accepts(node(), IsUsable(center)) || shape.center == center) return;
    shape.center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (*state) (*state)->reshaped = true;
}
