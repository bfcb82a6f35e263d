/*
 * Finds a pair by hashing its key into a table of indices and probing onward until the key or a
 * free slot turns up. `Touch` adds a pair at the end of the list, and `Reindex` rebuilds the table
 * after it grows or `Sift` drops pairs.
 */
#include "engine/physics/pairs.h"

namespace physics {

int& PairTable::SlotOf(uint64_t key) {
    constexpr uint64_t kScatter = 0x9E3779B97F4A7C15;
    // The mask needs a power of two: the table starts at 64 slots and doubles once 17 pairs are
    // listed (17 * 4 > 64).
    for (size_t at = key * kScatter >> 40;; ++at) {
        int& slot = slots[at & (slots.size() - 1)];
        if (slot == kFree || pairs[slot].key == key) return slot;
    }
}

void PairTable::Reindex() {
    std::ranges::fill(slots, kFree);
    for (size_t i = 0; i < pairs.size(); ++i) SlotOf(pairs[i].key) = static_cast<int>(i);
}

Pair* PairTable::Find(uint64_t key) {
    const int slot = SlotOf(key);
    return slot == kFree ? nullptr : &pairs[slot];
}

Pair* PairTable::Touch(const ColliderState& a, const ColliderState& b) {
    if (pairs.size() * 4 > slots.size()) {
        slots.resize(slots.size() * 2);
        Reindex();
    }
    const uint64_t key = KeyOf(a, b);
    int& slot = SlotOf(key);
    if (slot == kFree) {
        slot = static_cast<int>(pairs.size());
        const bool inOrder = a.serial < b.serial;
        pairs.push_back({.key = key,
                         .first = (inOrder ? a : b).component,
                         .second = (inOrder ? b : a).component,
                         .trigger = a.trigger || b.trigger,
                         .seen = false});
    }
    Pair& pair = pairs[slot];
    if (std::exchange(pair.seen, true)) return nullptr;
    pair.hearsStay = a.hearsStay || b.hearsStay;
    return &pair;
}

}  // namespace physics
