// From the poses after a step to the calls that components get.
#include <bit>

#include "engine/physics/simulation.h"

namespace physics {

// The libraries are not asked: their sensors lag a step and forget overlaps when a body changes. Scenes have few
// triggers or keep them apart by layer, so comparing bounds layer by layer is enough.
void Simulation::FindOverlaps() {
    if (std::ranges::none_of(colliders, [](const auto& collider) { return collider->trigger; })) return;

    // A pair needs an actor. They come first in each layer's list, so that the others need look no further.
    const auto isActor = [](const ColliderState& collider) { return collider.body->component || collider.IsSwept(); };
    LayerMask used = 0;
    LayerMask usedByActors = 0;
    std::array<size_t, 32> actorCount{};
    for (auto& list : byLayer) list.clear();
    for (const bool actors : {true, false}) {
        for (const auto& collider : colliders) {
            if (isActor(*collider) != actors) continue;
            byLayer[collider->layer].push_back(collider.get());
            actorCount[collider->layer] += actors;
            (actors ? usedByActors : used) |= LayerBit(collider->layer);
        }
    }
    used |= usedByActors;

    for (const auto& trigger : colliders) {
        if (!trigger->trigger) continue;
        const bool actor = isActor(*trigger);
        const bool swept = trigger->IsSwept();
        LayerMask left = layers.MetBy(trigger->layer) & (actor ? used : usedByActors);
        const Bounds reach = Stretched(trigger->Reach(), swept ? trigger->sweptFrom - trigger->Center() : Vec3{});
        for (; left; left &= left - 1) {
            const int layer = std::countr_zero(left);
            for (ColliderState* other :
                 std::span(byLayer[layer]).first(actor ? byLayer[layer].size() : actorCount[layer])) {
                if (other->body == trigger->body || !Overlap(reach, other->Reach())) continue;
                if (swept) TestSweep(*trigger, *other);
                if (!other->trigger || other->index > trigger->index) TestOverlap(*trigger, *other);
            }
        }
    }
}

void Simulation::TestOverlap(ColliderState& a, ColliderState& b) {
    if (Overlaps(a, b)) pairs.Touch(a, b);
}

// What it went right through begins now and ends in the next step.
void Simulation::TestSweep(ColliderState& trigger, ColliderState& other) {
    if (const Pair* known = pairs.Find(trigger, other); known && !known->isNew) return;
    const std::optional<float> distance = Sweep(trigger, other);
    if (!distance) return;
    pairs.Touch(trigger, other);
    pairs.Find(trigger, other)->sweptDistance = *distance;
}

bool Simulation::IsCurrent(const Pair& pair) {
    const auto serialOf = [](const Ref<Collider>& collider) -> uint64_t {
        const Collider* component = collider.Get();
        return component && *component->state ? (*component->state)->serial : 0;
    };
    return pair.key == (serialOf(pair.first) << 32 | serialOf(pair.second));
}

/// Queues the pair's report, and answers whether it lasts.
bool Simulation::Continues(Pair& pair) {
    if (!std::exchange(pair.seen, false)) {
        if (!IsCurrent(pair)) return false;
        ColliderState& first = **pair.first->state;
        ColliderState& second = **pair.second->state;
        const bool rests = !pair.trigger && first.body != second.body && layers.Meet(first.layer, second.layer) &&
                           Rests(first, second);
        if (!rests) {
            if (!first.teleported && !second.teleported) Queue(pair.trigger, Phase::End).push_back(pair);
            return false;
        }
    }
    if (pair.WantsGeometry()) Queue(pair.trigger, pair.isNew ? Phase::Begin : Phase::Stay).push_back(pair);
    pair.isNew = false;
    return true;
}

void Simulation::QueueReports() {
    pairs.Sift([this](Pair& pair) { return Continues(pair); });
    std::ranges::sort(Queue(true, Phase::Begin), {},
                      [](const Pair& pair) { return std::pair(pair.sweptDistance, pair.key); });
    for (const auto& collider : colliders) {
        collider->teleported = false;
        if (collider->IsSwept()) collider->sweptFrom = collider->Center();
    }
}

// Ends come before begins, so that what passes from one zone into the next has left the first.
void Simulation::DeliverReports() {
    for (const bool trigger : {true, false}) {
        for (const Phase phase : {Phase::End, Phase::Begin, Phase::Stay}) {
            for (const Pair& pair : Queue(trigger, phase)) Deliver(phase, pair);
            Queue(trigger, phase).clear();
        }
    }
}

void Simulation::Deliver(Phase phase, const Pair& pair) {
    if (!IsCurrent(pair)) return;
    if (phase != Phase::End && ((*pair.first->state)->teleported || (*pair.second->state)->teleported)) {
        // An earlier handler took one of them away. Should they still meet, the pair begins in the next step.
        if (phase == Phase::Begin) pairs.Sift([&pair](const Pair& listed) { return listed.key != pair.key; });
        return;
    }
    DeliverTo(*pair.first, *pair.second, phase, pair, pair.normal);
    if (IsCurrent(pair)) DeliverTo(*pair.second, *pair.first, phase, pair, -pair.normal);
}

void Simulation::DeliverTo(Collider& own, Collider& other, Phase phase, const Pair& pair, Vec3 normal) {
    receivers.clear();
    const auto listen = [&](const Node& node) {
        for (const auto& component : node.Components()) {
            if (component->IsAwake() && (phase != Phase::Stay || component->HearsStay()))
                receivers.emplace_back(*component);
        }
    };
    listen(own.node());
    if (const PhysicsBody* body = own.Carrier(); body && &body->node() != &own.node()) listen(body->node());
    if (!receivers.empty()) Report(phase, pair.trigger, own, other, normal, pair.point);
}

}  // namespace physics
