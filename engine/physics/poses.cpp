// Between bodies and their nodes: what code did to a node goes in, what the simulation did comes out.
#include "engine/physics/simulation.h"

namespace physics {
namespace {

// These allow for the rounding of a trip through a parent's transform.
bool Near(Vec3 a, Vec3 b) {
    // The tolerance grows with the distance from the origin: at length 999 it is 0.002.
    return glm::length(a - b) <= 2e-6f * (1 + glm::length(a));
}
bool Near(Quat a, Quat b) {
    const Quat between = a * glm::conjugate(b);
    // This length is the sine of half the angle between them. The sign of w plays no part, so a
    // quaternion and its negative count as equal.
    return glm::length(Vec3{between.x, between.y, between.z}) <= 1e-6f;
}

/// The short way round, in radians.
Vec3 TurnBetween(Quat from, Quat to) {
    // A quaternion and its negative are the same turn, and the sign of w picks the one of at most
    // half a circle. For a quarter turn sine and w are both about 0.707, so atan2 gives pi/4,
    // doubled to pi/2. No turn gives zero instead of dividing by zero.
    const Quat turn = to * glm::conjugate(from);
    const Vec3 axis = Vec3{turn.x, turn.y, turn.z} * Sign(turn.w);
    const float sine = glm::length(axis);
    return sine > 0 ? axis * (2 * std::atan2(sine, std::abs(turn.w)) / sine) : Vec3{};
}

// Equal rotations are passed through untouched, because `Show` compares them exactly to decide
// whether the node turns at all.
Pose Blend(const Pose& from, const Pose& to, float fraction) {
    return {Lerp(from.position, to.position, fraction),
            from.rotation == to.rotation ? to.rotation : Slerp(from.rotation, to.rotation, fraction)};
}

}  // namespace

// In 2D only the heading of the turned right axis within the plane is kept. A rotation that is
// already flat returns bit for bit.
Quat Simulation::Simulated(Quat rotation) const {
    if (!flat || (rotation.x == 0 && rotation.y == 0)) return rotation;
    const Vec3 right = rotation * kRight;
    return glm::angleAxis(std::atan2(right.y, right.x), kForward);
}

void Simulation::ReadNode(BodyState& body, Pose& pose) const {
    const Node& node = *body.node;
    // Noted even if the pose is refused below. `TakePose` compares against these to tell what code
    // has set since.
    body.shownLocalPosition = node.LocalPosition();
    body.shownLocalRotation = node.LocalRotation();
    const Quat rotation = node.Rotation();
    if (!Accepts(node, IsUsable(node.Position()) && IsUsable(rotation))) return;
    pose = {node.Position(), Simulated(rotation)};
    // What the simulation leaves out of a 2D rotation. `Show` multiplies it back on.
    body.tilt = pose.rotation == rotation ? kNoRotation : glm::conjugate(pose.rotation) * rotation;
}

void Simulation::NoteMove(BodyState& body) {
    // With nothing being shown, the move came from code. While another body is shown, its node
    // carried this one along, and `Show` must put it back. A body's own showing is no news.
    if (!showing) {
        body.nodeMoved = true;
    } else if (showing != &body) {
        body.displaced = anyDisplaced = true;
    }
}

void Simulation::NoteMove(ColliderState& collider) {
    if (showing) return;
    collider.nodeMoved = true;
    // A static collider's body has no component to notice the move, so the collider passes it on.
    if (collider.body && !collider.body->component) collider.body->nodeMoved = true;
}

// An interpolated node trails its body, so only what code really set may be taken from it. A move of a parent shifts
// the body by as much as it shifted the node.
void Simulation::TakePose(BodyState& body) {
    if (!std::exchange(body.nodeMoved, false)) return;
    bool positionSet = body.node->LocalPosition() != body.shownLocalPosition;
    bool rotationSet = body.node->LocalRotation() != body.shownLocalRotation;
    const Pose was = body.shown;
    Pose now = was;
    ReadNode(body, now);
    const bool moved = !Near(now.position, was.position);
    const bool turned = !Near(now.rotation, was.rotation);
    // A new parent changes the local values by itself, so here only a move in the world counts as
    // set.
    if (std::exchange(body.reparented, false)) {
        positionSet = moved;
        rotationSet = turned;
    }
    if (!positionSet && !rotationSet && !moved && !turned) return;

    // What the parents turned. It stays at none if code set the rotation, since the two cannot be
    // told apart then.
    const Quat turn = rotationSet || !turned ? kNoRotation : now.rotation * glm::conjugate(was.rotation);
    const auto carryPosition = [&](Vec3& position) {
        // Without a position of its own, the body keeps its offset from where it was shown. Shown
        // at 4.5 between 4 and 5, with the parent moved by 10, it goes to 14 and 15.
        position = positionSet ? now.position : now.position + turn * (position - was.position);
    };
    const auto carryRotation = [&](Quat& rotation) {
        rotation = rotationSet || rotation == was.rotation ? now.rotation : glm::normalize(turn * rotation);
    };
    for (Pose* pose : {&body.pose, &body.previous}) {
        carryPosition(pose->position);
        carryRotation(pose->rotation);
    }
    // Setting a position or rotation cancels the planned move of that part. A plan that is left
    // shifts with the parent.
    if (positionSet) body.plannedPosition.reset();
    if (rotationSet) body.plannedRotation.reset();
    if (body.plannedPosition) carryPosition(*body.plannedPosition);
    if (body.plannedRotation) carryRotation(*body.plannedRotation);
    body.shown = now;
    body.placed = true;
}

void Simulation::NoteTeleport(Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* body = dynamic_cast<PhysicsBody*>(component.get())) {
            BodyState* state = body->Current();
            if (!state) continue;
            // With both poses equal, nothing is blended across the jump.
            state->pose = state->previous = state->shown;
            state->plannedPosition.reset();
            state->plannedRotation.reset();
            state->placed = true;
        } else if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && *collider->state) {
            (*collider->state)->teleported = true;
            (*collider->state)->sweptFrom = node.ToWorld(collider->shape.center);
        }
    }
    for (Node* child : node.Children()) NoteTeleport(*child);
}

void Simulation::BeginMoves(BodyState& body, float step) {
    BodyValues& values = *body.values;
    // Taken before any planned move is applied, so that interpolation covers that move too.
    body.previous = body.pose;
    if (values.type != BodyType::Kinematic) {
        body.velocityLent = body.spinLent = false;
        EndMoves(body);
        return;
    }
    // A velocity made for a planned move is cleared in the next step, unless a new plan replaces
    // it. A plan 0.1 away with a step of 0.02 gives a velocity of 5.
    if (std::exchange(body.velocityLent, body.plannedPosition.has_value())) values.velocity = {};
    if (std::exchange(body.spinLent, body.plannedRotation.has_value())) values.spin = {};
    if (body.plannedPosition) values.velocity = (*body.plannedPosition - body.pose.position) / step;
    if (body.plannedRotation) values.spin = TurnBetween(body.pose.rotation, *body.plannedRotation) / step;
}

// A move ends exactly where it was aimed, whatever the library's rounding or speed limit made of its velocity.
void Simulation::EndMoves(BodyState& body) {
    if (!body.plannedPosition && !body.plannedRotation) return;
    // Each plan is emptied as it is used and so serves one step. A part without a plan keeps its
    // present value.
    body.pose.position = std::exchange(body.plannedPosition, std::nullopt).value_or(body.pose.position);
    body.pose.rotation = std::exchange(body.plannedRotation, std::nullopt).value_or(body.pose.rotation);
    body.placed = true;
}

void Simulation::BeforeStep() {
    // Only blended nodes differ from their bodies, so otherwise there is nothing to put back.
    if (showsBlend) Show(std::nullopt);
}

void Simulation::AfterSteps() {
    const auto interpolates = [](const auto& body) { return body && body->values->interpolated; };
    if (std::ranges::any_of(bodies, interpolates)) Show(Time::StepFraction());
}

void Simulation::Show(std::optional<float> fraction) {
    // The loops below dereference each entry, so gaps must go first. Moves by code are taken in
    // before any node is written, or showing would overwrite them.
    CloseGaps();
    for (const auto& body : bodies) {
        if (body->nodeMoved) TakePose(*body);
    }
    showsBlend = fraction.has_value();
    // Showing a parent displaces the bodies below it; those that came before it in the list need another pass.
    do {
        anyDisplaced = false;
        for (const auto& body : bodies) {
            // A body without a component stands for a static collider, which follows its node and
            // never moves it.
            if (!body->component) continue;
            const bool blends = fraction && body->values->interpolated;
            Show(*body, blends ? Blend(body->previous, body->pose, *fraction) : body->pose);
        }
    } while (anyDisplaced);
}

void Simulation::Show(BodyState& body, const Pose& pose) {
    if (pose == body.shown && !body.displaced) return;
    Node& node = *body.node;
    const Quat rotation = pose.rotation * body.tilt;
    // Marks the node's own change notices as ours, so that `NoteMove` does not take them for moves
    // by code.
    showing = &body;
    // A node that does not turn keeps the angles it was given.
    if (pose.rotation != body.shown.rotation || (body.displaced && !Near(node.Rotation(), rotation))) {
        node.SetPose(pose.position, rotation);
    } else {
        node.SetPosition(pose.position);
    }
    showing = nullptr;
    body.displaced = false;
    body.shown = pose;
    // Read back from the node, since the trip through the parent's transform rounds. `TakePose`
    // compares these exactly.
    body.shownLocalPosition = node.LocalPosition();
    body.shownLocalRotation = node.LocalRotation();
}

}  // namespace physics
