#include "engine/physics3d/simulation3d.h"

#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/solids.h"

namespace physics {
namespace {

/// A contact that has begun lasts until the gap is wider than this, so that rocking at rest does not end it.
constexpr float kRestingGap = 0.01f;
/// A move shorter than this cannot go deep enough to matter.
constexpr float kShortestCheckedMove = 0.01f;

Solids& SolidsOf(const BodyState& body) {
    return static_cast<Solids&>(*body.library);
}

}  // namespace

Simulation3D::Simulation3D() : Simulation(false) {}
Simulation3D::~Simulation3D() = default;

void Simulation3D::Solve(float step) {
    // Scenes of triggers and rays alone never start the library.
    if (std::ranges::none_of(bodies, [](const auto& body) { return body->IsDynamic() && body->HasSolids(); })) {
        DropLibraryBodies();
        return;
    }
    if (!world) world = std::make_unique<SolidWorld>(layers, pairs);
    for (const auto& body : bodies) {
        if (!body->library && body->HasSolids()) body->library = std::make_unique<Solids>(world->Library(), *body);
        if (body->library) SolidsOf(*body).Push(*body, Gravity(), step);
    }
    world->Step(step);

    unyielding.clear();
    for (const auto& body : bodies) {
        if (!body->library || body->IsDynamic()) continue;
        const Pose before = body->pose;
        body->Coast(step);
        body->placed = body->pose != before;
        std::ranges::copy_if(body->colliders, std::back_inserter(unyielding), std::not_fn(&ColliderState::trigger));
    }
    for (const auto& body : bodies) {
        if (!body->library || !body->IsDynamic()) continue;
        const Vec3 from = body->pose.position;
        SolidsOf(*body).Pull(*body);
        StopAtSurfaces(*body, body->pose.position - from);
    }
}

// Stops a fast body just inside the surface, where the next step finds the contact. Bullet's own continuous collision
// takes every body for a sphere.
void Simulation3D::StopAtSurfaces(BodyState& body, Vec3 move) {
    const float length = glm::length(move);
    if (length < kShortestCheckedMove) return;
    const Vec3 direction = move / length;
    float allowed = length;
    for (ColliderState* own : body.colliders) {
        if (own->trigger) continue;
        const Bounds way = Stretched(own->Reach(), -move);
        for (ColliderState* other : unyielding) {
            if (!layers.Meet(own->layer, other->layer) || !Overlap(way, other->Reach())) continue;
            // What they touched when the step began, the solver has dealt with.
            if (const Pair* pair = pairs.Find(*own, *other); pair && pair->seen) continue;
            Placed mover = Volume::InWorld(*own);
            mover.pose.position -= move;
            const std::optional<Impact> impact = Cast(mover, direction, allowed, Volume::InWorld(*other));
            const float closing = impact ? -glm::dot(direction, impact->normal) : 0;
            if (closing > 0) allowed = std::min(allowed, impact->distance + kSlop / closing);
        }
    }
    if (allowed == length) return;
    body.pose.position -= direction * (length - allowed);
    body.placed = true;
}

bool Simulation3D::Overlaps(ColliderState& a, ColliderState& b) {
    return GapBetween(Volume::InWorld(a), Volume::InWorld(b)).width <= 0;
}

bool Simulation3D::Rests(ColliderState& a, ColliderState& b) {
    return GapBetween(Volume::InWorld(a), Volume::InWorld(b)).width <= kRestingGap;
}

std::optional<float> Simulation3D::Sweep(ColliderState& trigger, ColliderState& other) {
    const Vec3 way = trigger.Center() - trigger.sweptFrom;
    const Vec3 direction = Normalized(way);
    if (direction == Vec3{}) return {};
    Placed mover = Volume::InWorld(trigger);
    mover.pose.position -= way;
    const std::optional<Impact> impact = Cast(mover, direction, glm::length(way), Volume::InWorld(other));
    return impact ? std::optional(impact->distance) : std::nullopt;
}

void Simulation3D::Report(Phase phase, bool trigger, Collider& own, Collider& other, Vec3 normal, Vec3 point) {
    static constexpr void (Component::*kCallbacks[2][3])(const Contact3D&) = {
        {&Component::OnContactEnd3D, &Component::OnContactBegin3D, &Component::OnContactStay3D},
        {&Component::OnTriggerEnd3D, &Component::OnTriggerBegin3D, &Component::OnTriggerStay3D}};
    auto& collider = static_cast<Collider3D&>(other);
    Tell(kCallbacks, phase, trigger,
         Contact3D{collider, other.node(), collider.Body(), static_cast<Collider3D&>(own), normal, point});
}

// A fresh world for each scene, so that its run does not depend on the scenes before it.
void Simulation3D::OnSceneUnloaded() {
    DropLibraryBodies();
    world.reset();
}

}  // namespace physics
