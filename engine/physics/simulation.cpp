/*
 * Keeps the lists of bodies and colliders, ties each collider to its body and runs the step.
 * Changes by code mostly just set flags, and `Sync` settles them in order: attach, fit, close
 * gaps, take poses. `Simulate` then plans moves, lets the library solve, coasts the rest and ends
 * the moves before it looks for overlaps and queues reports. Removal leaves a null in its list
 * until `CloseGaps`, so indices stay valid in between.
 */
#include "engine/physics/simulation.h"

namespace physics {
namespace {

/// Whether two fits differ by no more than the rounding that turning a node leaves.
bool Alike(const Mat4& a, const Mat4& b) {
    constexpr float kTolerance = 1e-5f;
    for (int i = 0; i < 4; ++i) {
        // The tolerance is relative to each column's length. Written as a negation so that a NaN
        // counts as different.
        if (!(glm::length(a[i] - b[i]) <= kTolerance * glm::length(a[i]))) return false;
    }
    return true;
}

Mat4 LocalMatrix(const Node& node) {
    return Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

bool AnyHearsStay(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) { return component->HearsStay(); });
}

}  // namespace

void LayerMatrix::Set(int first, int second, bool meet) {
    Require(first >= 0 && first < 32 && second >= 0 && second < 32, "a layer is a number from 0 to 31");
    // Both rows change together, so `Meet` answers the same in either order.
    rows[first] = meet ? rows[first] | LayerBit(second) : rows[first] & ~LayerBit(second);
    rows[second] = meet ? rows[second] | LayerBit(first) : rows[second] & ~LayerBit(first);
}

void LayerMatrix::SetOnly(int layer, LayerMask others) {
    // This also edits the other layers' rows: with only layer 3 in `others`, every other row loses
    // its bit for `layer`.
    for (int other = 0; other < 32; ++other) Set(layer, other, others & LayerBit(other));
}

void Simulation::SetGravity(Vec3 value) {
    if (IsUsable(value)) {
        gravity = value;
    } else {
        Errors::Report("a gravity that is not finite was refused");
    }
}

// Without a component this makes an anchor, a static body that carries one collider. Anchors share
// `anchorValues`.
BodyState& Simulation::AddCarrier(Node& node, PhysicsBody* component) {
    BodyState& body = *bodies.emplace_back(std::make_unique<BodyState>());
    body.simulation = this;
    body.node = &node;
    body.component = component;
    body.values = component ? &component->values : &anchorValues;
    body.index = bodies.size() - 1;
    ReadNode(body, body.pose);
    // All three poses start equal, so the first frames do not blend from the origin.
    body.previous = body.shown = body.pose;
    return body;
}

BodyState& Simulation::Add(PhysicsBody& body) {
    // Colliders at or below this node may now have a nearer body. They are only marked here, and
    // `Attach` looks again later.
    ReattachBelow(body.node());
    return AddCarrier(body.node(), &body);
}

ColliderState& Simulation::Add(Collider& component) {
    ColliderState& collider = *colliders.emplace_back(std::make_unique<ColliderState>());
    collider.simulation = this;
    collider.component = &component;
    collider.node = &component.node();
    collider.index = colliders.size() - 1;
    // Serials start at 1, which leaves 0 for `IsCurrent` to stand for a collider that is gone.
    collider.serial = ++lastSerial;
    collider.trigger = component.trigger;
    collider.sweptFrom = collider.node->ToWorld(component.shape.center);
    return collider;
}

void Simulation::Remove(BodyState& body) {
    for (ColliderState* collider : body.colliders) {
        // The body is about to be destroyed, so its colliders let go of it and look for another in
        // `Attach`.
        collider->body = nullptr;
        collider->reparented = true;
    }
    // Emptied, not erased, since erasing would shift the entries behind it away from their
    // `index`.
    bodies[body.index].reset();
    hasGaps = true;
}

void Simulation::Remove(ColliderState& collider) {
    Detach(collider);
    colliders[collider.index].reset();
    hasGaps = true;
}

void Simulation::SwitchTrigger(ColliderState& collider, bool trigger) {
    collider.trigger = trigger;
    // Pairs are keyed by serial, so under a new one the old pairs and queued reports no longer
    // match and lapse silently.
    collider.serial = ++lastSerial;
    collider.reshaped = true;
    collider.sweptFrom = collider.node->ToWorld(collider.Geometry().center);
    if (collider.body) collider.body->library.reset();
}

void Simulation::ReattachBelow(const Node& node) {
    for (const auto& component : node.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && *collider->state) (*collider->state)->reparented = true;
    }
    for (const Node* child : node.Children()) ReattachBelow(*child);
}

void Simulation::Attach(ColliderState& collider) {
    collider.reparented = false;
    collider.nodeMoved = true;
    BodyState* nearest = nullptr;
    for (const Node* node = collider.node; node && !nearest; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* body = dynamic_cast<PhysicsBody*>(component.get());
            // A body of another simulation is passed over and the search goes on upwards.
            if (body && *body->state && (*body->state)->simulation == this) nearest = *body->state;
        }
    }
    // Nothing changes if the nearest body already carries it, or if there is none and it already
    // has its anchor.
    if (collider.body && (nearest ? collider.body == nearest : !collider.body->component)) return;

    Detach(collider);
    collider.body = nearest ? nearest : &AddCarrier(*collider.node, nullptr);
    collider.body->colliders.push_back(&collider);
    // Only solids are part of the library's body, so a trigger comes and goes without a rebuild.
    if (!collider.trigger) collider.body->library.reset();
}

PhysicsBody* Simulation::CarrierOf(ColliderState& collider) {
    // Settles a pending mark at once, so that the answer is right before the next `Sync`.
    if (collider.reparented) Attach(collider);
    return collider.body->component;
}

void Simulation::Detach(ColliderState& collider) {
    BodyState* body = std::exchange(collider.body, nullptr);
    if (!body) return;
    std::erase(body->colliders, &collider);
    if (!collider.trigger) body->library.reset();
    // An anchor goes with its collider. This destroys `*body`, so it has to come last.
    if (!body->component) Remove(*body);
}

// Built from local transforms, so that it neither depends on where the body is nor loses precision far from the origin.
void Simulation::Fit(ColliderState& collider) {
    collider.nodeMoved = false;
    const Node& top = *collider.body->node;
    // The world matrix without the simulated rotation and the position leaves the scale, and in 2D
    // the tilt. With a body scaled by 2, a child at x = 3 lands at x = 6.
    Mat4 toBody(glm::mat3_cast(glm::conjugate(Simulated(top.Rotation()))) * glm::mat3(top.WorldMatrix()));
    if (collider.node != &top) {
        Mat4 below = LocalMatrix(*collider.node);
        // Gathers the transforms between the collider and the body's node, which is left out
        // because `toBody` already holds its part.
        for (const Node* node = collider.node->Parent(); node != &top; node = node->Parent())
            below = LocalMatrix(*node) * below;
        toBody *= below;
    }
    // The flag is read first so that it is cleared either way. A reshaped collider is fitted again
    // even if its matrix is unchanged.
    if (!std::exchange(collider.reshaped, false) && Alike(toBody, collider.toBody)) return;

    const Bounds bounds = collider.Geometry().BoundsIn(toBody);
    // If the bounds are unusable, the fit falls back to the identity, and the bounds are measured
    // again with that.
    if (!Accepts(*collider.node, IsUsable(bounds.min) && IsUsable(bounds.max))) toBody = Mat4(1);
    collider.toBody = toBody;
    collider.boundsInBody = collider.Geometry().BoundsIn(toBody);
    collider.reachedAt.reset();
    if (!collider.trigger) collider.body->library.reset();
    collider.library.reset();
}

void Simulation::CloseGaps() {
    if (!std::exchange(hasGaps, false)) return;
    const auto close = [](auto& states) {
        std::erase(states, nullptr);
        for (size_t i = 0; i < states.size(); ++i) states[i]->index = i;
    };
    close(bodies);
    close(colliders);
}

void Simulation::DropLibraryBodies() {
    CloseGaps();
    for (const auto& body : bodies) body->library.reset();
}

void Simulation::Sync() {
    for (const auto& collider : colliders) {
        if (!collider) continue;
        // `Attach` comes before `Fit`, which needs the body and is requested through `nodeMoved`.
        if (collider->reparented) Attach(*collider);
        if (collider->nodeMoved || collider->reshaped) Fit(*collider);
        collider->layer = collider->node->Layer();
    }
    // Only now, because `Attach` may have removed anchors in the loop above.
    CloseGaps();
    for (const auto& body : bodies) {
        if (body->nodeMoved) TakePose(*body);
    }
}

void Simulation::Simulate(float step) {
    Sync();
    for (const auto& body : bodies) {
        const bool hearsStay = AnyHearsStay(*body->node);
        for (ColliderState* collider : body->colliders) {
            // These are the two nodes that `DeliverTo` calls, so stay reports are prepared only
            // where something hears them.
            collider->hearsStay = hearsStay || (collider->node != body->node && AnyHearsStay(*collider->node));
        }
        if (body->component) BeginMoves(*body, step);
    }
    Solve(step);
    for (const auto& body : bodies) {
        if (!body->component) continue;
        // Bodies without a library part were not moved by `Solve`, so they are moved here.
        if (!body->library) {
            if (body->IsDynamic()) body->Accelerate(gravity, step);
            body->Coast(step);
        }
        EndMoves(*body);
        // Forces last for one step and must be given anew for the next.
        body->values->force = body->values->acceleration = body->values->angularImpulse = {};
    }
    // Overlaps mark their pairs as seen, so they must be found before `QueueReports` ends the
    // unseen ones.
    FindOverlaps();
    QueueReports();
    Show(std::nullopt);
}

}  // namespace physics
