#pragma once

#include <array>

#include "engine/core/world.h"
#include "engine/physics/pairs.h"

namespace physics {

/// Which layers meet which.
class LayerMatrix {
public:
    LayerMatrix() { Reset(); }

    bool Meet(int first, int second) const { return rows[first] & LayerBit(second); }
    LayerMask MetBy(int layer) const { return rows[layer]; }
    void Set(int first, int second, bool meet);
    void SetOnly(int layer, LayerMask others);
    void Reset() { rows.fill(kAllLayers); }

private:
    std::array<LayerMask, 32> rows;
};

enum class Phase { End, Begin, Stay };

/// All of physics that does not depend on the dimension: who belongs to whom, what code did to the nodes, triggers,
/// pairs and their reports, and showing the poses. A library solves the solid contacts and measures shapes, nothing
/// more, and no game code runs while it does. Games do not include this.
class Simulation : public System {
public:
    LayerMatrix layers;

    Vec3 Gravity() const { return gravity; }
    void SetGravity(Vec3 value);

    // For the components.
    BodyState& Add(PhysicsBody& body);
    ColliderState& Add(Collider& collider);
    void Remove(BodyState& body);
    void Remove(ColliderState& collider);
    void NoteMove(BodyState& body);
    void NoteMove(ColliderState& collider);
    void SwitchTrigger(ColliderState& collider, bool trigger);
    PhysicsBody* CarrierOf(ColliderState& collider);
    /// Takes in what code has done to the body's node.
    void TakePose(BodyState& body);
    /// The part of a rotation that is simulated.
    Quat Simulated(Quat rotation) const;
    static void NoteTeleport(Node& node);

    /// Every collider that is switched on, up to date.
    const std::vector<std::unique_ptr<ColliderState>>& SyncedColliders() {
        Sync();
        return colliders;
    }

protected:
    explicit Simulation(bool flat) : flat(flat) {}

    /// Advances the bodies that it gives a library part, and touches the pairs of solids that meet. The rest coast.
    virtual void Solve(float step) = 0;
    virtual bool Overlaps(ColliderState& a, ColliderState& b) = 0;
    /// Whether two solids that the library no longer lists are still close enough to count as touching.
    virtual bool Rests(ColliderState& a, ColliderState& b) { return Overlaps(a, b); }
    /// How far the trigger, coming from `sweptFrom`, went before it met the other.
    virtual std::optional<float> Sweep(ColliderState& /*trigger*/, ColliderState& /*other*/) { return {}; }
    /// Hands one side of a pair to `receivers`, through `Tell`.
    virtual void Report(Phase phase, bool trigger, Collider& own, Collider& other, Vec3 normal, Vec3 point) = 0;

    void DropLibraryBodies();

    /// `callbacks` are those of contacts, then of triggers, each in the order of `Phase`.
    template <class Contact>
    void Tell(void (Component::*const (&callbacks)[2][3])(const Contact&), Phase phase, bool trigger,
              const Contact& contact) {
        const auto callback = callbacks[trigger][static_cast<int>(phase)];
        const Ref<Collider> own = contact.own;
        const Ref<Collider> other = contact.collider;
        for (const Ref<Component>& receiver : receivers) {
            Component* component = receiver.Get();
            if (component && own && other) Guarded(component, [&] { (component->*callback)(contact); });
        }
    }

    std::vector<std::unique_ptr<BodyState>> bodies;  // both have gaps until the next `Sync`
    std::vector<std::unique_ptr<ColliderState>> colliders;
    PairTable pairs;

private:
    void BeforeStep() final;
    void Simulate(float step) final;
    void DeliverReports() final;
    void AfterSteps() final;

    // simulation.cpp
    BodyState& AddCarrier(Node& node, PhysicsBody* component);
    void Sync();
    void CloseGaps();
    void Attach(ColliderState& collider);
    void Detach(ColliderState& collider);
    void Fit(ColliderState& collider);
    static void ReattachBelow(const Node& node);

    // poses.cpp
    void ReadNode(BodyState& body, Pose& pose) const;
    static void BeginMoves(BodyState& body, float step);
    static void EndMoves(BodyState& body);
    /// Puts the nodes where their bodies are; with a fraction, the interpolated ones that far into the last step.
    void Show(std::optional<float> fraction);
    void Show(BodyState& body, const Pose& pose);

    // reports.cpp
    void FindOverlaps();
    void TestOverlap(ColliderState& a, ColliderState& b);
    void TestSweep(ColliderState& trigger, ColliderState& other);
    void QueueReports();
    bool Continues(Pair& pair);
    static bool IsCurrent(const Pair& pair);
    void Deliver(Phase phase, const Pair& pair);
    void DeliverTo(Collider& own, Collider& other, Phase phase, const Pair& pair, Vec3 normal);
    std::vector<Pair>& Queue(bool trigger, Phase phase) { return queues[!trigger][static_cast<int>(phase)]; }

    const bool flat;
    Vec3 gravity{0, -9.81f, 0};
    BodyValues anchorValues{.type = BodyType::Static};
    uint32_t lastSerial = 0;
    bool hasGaps = false;

    BodyState* showing = nullptr;
    bool anyDisplaced = false;
    bool showsBlend = false;

    std::array<std::vector<ColliderState*>, 32> byLayer;
    std::vector<Pair> queues[2][3];  // in the order of delivery
    std::vector<Ref<Component>> receivers;
};

}  // namespace physics
