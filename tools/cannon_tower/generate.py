#!/usr/bin/env python3
"""Writes the cannon tower's ring patterns and tower shapes to assets/cannon_tower/.

The same script always gives the same files. Each ring has 36 parts of 10 degrees; 1 is a barrier. Gaps between
barriers are at least six parts wide, and the rings of one pattern turn at durations at least 15 % apart, so that two
rings never lock together with no way through.
"""
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "cannon_tower")

# tier: (count, rings (min, max), blocked parts in all (min, max), duration (min, max))
TIERS = {
    "easy": (12, (1, 1), (6, 12), (420, 550)),
    "medium": (10, (1, 2), (10, 14), (380, 520)),
    "hard": (10, (2, 2), (12, 16), (340, 500)),
    "expert": (8, (3, 3), (14, 18), (320, 500)),
}
MIN_GAP = 6


def ring_from_runs(runs, start):
    """Barriers of the given lengths, spread evenly round the ring from `start`."""
    parts = [0] * 36
    free = 36 - sum(runs)
    gap = free // len(runs)
    assert gap >= MIN_GAP, (runs, gap)
    at = start
    for run in runs:
        for k in range(run):
            parts[(at + k) % 36] = 1
        at += run + gap
    return parts


def split(total, pieces, rng):
    """`total` parts as `pieces` runs of at least two."""
    runs = [2] * pieces
    for _ in range(total - 2 * pieces):
        runs[rng.randrange(pieces)] += 1
    return runs


def durations(count, low, high, rng):
    """Durations at least 15 % apart."""
    while True:
        picked = sorted(rng.randint(low, high) for _ in range(count))
        if all(b >= a * 1.15 for a, b in zip(picked, picked[1:])):
            rng.shuffle(picked)
            return picked


def make_pattern(tier, index, rng):
    count, (rmin, rmax), (bmin, bmax), (dmin, dmax) = TIERS[tier]
    if tier == "easy" and index == 0:
        return [{"parts": "".join(map(str, ring_from_runs([6], 0))), "duration": 500}]
    if tier == "easy" and index == 1:
        return [{"parts": "".join(map(str, ring_from_runs([4, 4], 10))), "duration": 450}]
    rings = rng.randint(rmin, rmax)
    blocked = rng.randint(max(bmin, 2 * rings), bmax)
    shares = split(blocked, rings, rng) if rings > 1 else [blocked]
    times = durations(rings, dmin, dmax, rng)
    pattern = []
    for ring in range(rings):
        total = shares[ring]
        # Up to three barriers on a ring, each leaving gaps of six or more.
        most = max(1, min(3, total // 2, (36 - total) // MIN_GAP))
        pieces = rng.randint(1, most)
        runs = split(total, pieces, rng) if pieces > 1 else [total]
        pattern.append({"parts": ring_from_runs(runs, rng.randrange(36)), "duration": times[ring]})
    for ring in pattern:
        ring["parts"] = "".join(map(str, ring["parts"]))
    return pattern


def patterns():
    rng = random.Random(2024)
    out = {}
    for tier, (count, *_rest) in TIERS.items():
        out[tier] = [{"name": f"{tier}_{i}", "rings": make_pattern(tier, i, rng)} for i in range(count)]
    return out


# The 44 block shapes, by number; shapes 0-17 form the 3D set, the others split into fruit, other and sharp sets.
FRUIT = [18, 24, 28, 32, 40, 41, 42, 38, 43]
OTHER = [19, 21, 22, 23, 25, 26, 27, 29, 35, 37]
SHARP = [20, 30, 31, 33, 34, 36, 39]


def towers():
    rng = random.Random(77)
    out = []
    for shape in range(44):
        twist = rng.choice([0, 3, 5, 8, 10, 12])
        scales = [[round(rng.uniform(0.8, 1.05), 2)] * 1 for _ in range(rng.choice([1, 2, 3]))]
        out.append({
            "shape": shape,
            "twist": twist,
            "scales": [[s[0], 1, s[0]] for s in scales],
        })
    return {"towers": out, "sets": {"3d": list(range(18)), "fruit": FRUIT, "other": OTHER, "sharp": SHARP}}


def write(name, data):
    with open(os.path.join(OUT, name), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    assert sorted(FRUIT + OTHER + SHARP) == list(range(18, 44))
    write("patterns.json", patterns())
    write("towers.json", towers())
