/*
 * Works out velocities, poses and world boxes without a physics library. `Accelerate` turns
 * gravity, forces and drag into new velocities, and `Coast` turns velocities into a new pose.
 * `Reach` follows that pose and recomputes a collider's box when it has changed.
 */
#include "engine/physics/state.h"

namespace physics {

bool Accepts(const Node& node, bool usable) {
    if (!usable) Errors::Report(node.Path() + ": a physics value that is not finite was refused");
    return usable;
}

bool BodyState::HasSolids() const {
    return std::ranges::any_of(colliders, [](const ColliderState* collider) { return !collider->trigger; });
}

void BodyState::Accelerate(Vec3 gravity, float step) {
    BodyValues& v = *values;
    v.velocity += (gravity * v.gravityScale + v.acceleration + v.force / v.mass) * step;
    // Dividing slows without ever reversing, however large the drag: a step of 0.5 and a drag of 2
    // halve the velocity. A 0 in `freeToMove` stops that axis.
    v.velocity *= v.freeToMove / (1 + step * v.drag);
    v.spin += v.angularImpulse / v.mass;
    v.spin *= v.freeToTurn / (1 + step * v.angularDrag);
    LimitSpin();
}

void BodyState::LimitSpin() {
    const float speed = glm::length(values->spin);
    if (speed > values->maxAngularSpeed) values->spin *= values->maxAngularSpeed / speed;
}

void BodyState::Coast(float step) {
    pose.position += values->velocity * step;
    const float speed = glm::length(values->spin);
    if (speed > 0) pose.rotation = glm::normalize(glm::angleAxis(speed * step, values->spin / speed) * pose.rotation);
}

const Bounds& ColliderState::Reach() {
    // Only the pose is compared, so a change to `boundsInBody` shows here once `reachedAt` is
    // cleared.
    if (reachedAt == body->pose) return reach;
    reachedAt = body->pose;
    if (Geometry().kind == Shape::Kind::Ball) {
        reach = Bounds::Around(Center(), boundsInBody.Size());
    } else {
        reach = boundsInBody.Transformed(Compose(body->pose.position, body->pose.rotation));
    }
    // `Overlap` compares z too, so without this the depth of a node could keep 2D boxes apart.
    if (Geometry().flat) reach.min.z = reach.max.z = 0;
    return reach;
}

}  // namespace physics
