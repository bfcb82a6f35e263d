#pragma once

#include "engine/physics/state.h"

namespace physics {

/// Two colliders that touch or overlap.
struct Pair {
    uint64_t key = 0;  // their serials, the first's in the high half
    Ref<Collider> first;
    Ref<Collider> second;
    Vec3 normal;  // points at the first
    Vec3 point;
    float sweptDistance = 0;  // how far along its way a swept trigger met the other
    bool trigger = false;
    bool isNew = true;
    bool seen = true;  // in this step
    bool hearsStay = false;

    /// False when no report of this step will carry the normal and the point.
    bool WantsGeometry() const { return isNew || hearsStay; }
    void SetGeometry(const ColliderState& pointedAt, Vec3 towards, Vec3 where) {
        normal = pointedAt.serial == key >> 32 ? towards : -towards;
        point = where;
    }
};

/// The pairs of one simulation, in the order they began, so that a run never depends on addresses.
class PairTable {
public:
    Pair* Find(const ColliderState& a, const ColliderState& b) { return Find(KeyOf(a, b)); }
    Pair* Find(uint64_t key);
    /// Notes that the two meet in this step. Null if that was known already; good until the next call.
    Pair* Touch(const ColliderState& a, const ColliderState& b);

    /// Visits every pair, and keeps those for which `keep` answers true.
    template <class Keep>
    void Sift(Keep keep) {
        size_t kept = 0;
        for (Pair& pair : pairs) {
            if (!keep(pair)) continue;
            if (&pair != &pairs[kept]) pairs[kept] = pair;
            ++kept;
        }
        if (kept == pairs.size()) return;
        pairs.resize(kept);
        Reindex();
    }

private:
    static constexpr int kFree = -1;

    static uint64_t KeyOf(const ColliderState& a, const ColliderState& b) {
        return uint64_t{std::min(a.serial, b.serial)} << 32 | std::max(a.serial, b.serial);
    }
    /// Where that key is listed, or would be.
    int& SlotOf(uint64_t key);
    void Reindex();

    std::vector<Pair> pairs;
    // Indices into `pairs` by open addressing, which unlike a node-based map allocates nothing per pair.
    std::vector<int> slots = std::vector<int>(64, kFree);
};

}  // namespace physics
