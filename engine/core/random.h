#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

/// A seedable random source that gives the same numbers on every platform.
class Random {
public:
    explicit Random(uint64_t seed) { Seed(seed); }

    /// What the games' rules draw from. `--seed` seeds it.
    static Random& Shared();
    /// For looks alone (particles, shakes), so that changing an effect never changes a run.
    static Random& Cosmetic();

    void Seed(uint64_t seed);
    uint32_t Next();
    /// Excludes `max`; an empty range gives `min`.
    int Range(int min, int max);
    /// Includes both ends, and never strays past either.
    float Range(float min, float max);
    /// 0..1, both included.
    float Value();
    Vec2 InUnitCircle();
    Vec3 InUnitSphere();
    Vec3 OnUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    /// From the back: each place in turn swaps with one drawn from it and those before it.
    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

    /// Takes one element after another out of the list, each drawn from those left; the list ends empty.
    template <class T>
    std::vector<T> DrawOut(std::vector<T>& list) {
        std::vector<T> drawn;
        drawn.reserve(list.size());
        while (!list.empty()) {
            const auto picked = list.begin() + Range(0, static_cast<int>(list.size()));
            drawn.push_back(std::move(*picked));
            list.erase(picked);
        }
        return drawn;
    }

private:
    uint64_t state = 0;
};
