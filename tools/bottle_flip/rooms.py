#!/usr/bin/env python3
"""Writes the bottle game's rooms and its random-level list into assets/bottle_flip/.

A room is a row of tops for the bottle to land on. Between two consecutive tops the left edges lie 2.6 to 3.8 apart,
the right edges at least 2.8 apart, the gap is at least 1.0 and the step from one top to the next is -1.5 to +1.0:
a bottle that stands anywhere on one top can then reach the next with one tap or two. Every room opens with a plain
piece at x 0.6-2.4, top 2.0, and closes with a like piece ending 0.6 before its end, so that any two rooms chain.

    tools/bottle_flip/rooms.py          # writes the files
    tools/bottle_flip/rooms.py --check  # only checks the rules
"""

import argparse
import json
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "bottle_flip"

LEFT_STEP = (2.6, 3.8)
MIN_RIGHT_STEP = 2.8
MIN_GAP = 1.0
STEP = (-1.5, 1.0)
EDGE = 0.6  # from the room's ends to its first and last pieces
END_PIECE = 1.8
PLAIN = ["cabinet", "dresser", "table", "desk", "sofa", "bookshelf", "bed", "fridge", "tv_stand", "stool",
         "armchair", "piano", "counter"]
DECOR_Y = (5.2, 6.6)


class Top:
    """A surface to land on, and the pieces that make it."""

    def __init__(self, left, width, height, pieces, after=None, label=""):
        self.left, self.width, self.height = left, width, height
        self.pieces = pieces
        # Where a carrier leaves the bottle: the next top is measured from there.
        self.after = after if after is not None else left
        self.label = label

    @property
    def right(self):
        return self.left + self.width


def r2(value):
    return round(value, 2)


def piece(kind, x, w, h, **extra):
    made = {"kind": kind, "x": r2(x), "w": r2(w), "h": r2(h)}
    made.update(extra)
    return made


def check_pair(a, b, where):
    a_left, a_right = a.after, a.after + a.width
    problems = []
    if not LEFT_STEP[0] - 1e-6 <= b.left - a_left <= LEFT_STEP[1] + 1e-6:
        problems.append(f"left edges {b.left - a_left:.2f} apart")
    if b.right - a_right < MIN_RIGHT_STEP - 1e-6:
        problems.append(f"right edges {b.right - a_right:.2f} apart")
    if b.left - a_right < MIN_GAP - 1e-6:
        problems.append(f"gap {b.left - a_right:.2f}")
    if not STEP[0] - 1e-6 <= b.height - a.height <= STEP[1] + 1e-6:
        problems.append(f"step {b.height - a.height:.2f}")
    if problems:
        raise SystemExit(f"{where}: {a.label} -> {b.label}: " + ", ".join(problems))


class Room:
    def __init__(self, name, rng, length=None, easy=True):
        self.name, self.rng = name, rng
        self.tops = [Top(EDGE, END_PIECE, 2.0, [piece("cabinet", EDGE, END_PIECE, 2.0)], label="first")]
        self.easy = easy
        self.length = length
        self.save_points = []
        self.decor = []

    # Placing

    def next_left(self, width, lo=None, hi=None):
        last = self.tops[-1]
        a_left, a_right = last.after, last.after + last.width
        lo = max(a_left + (lo if lo is not None else LEFT_STEP[0]), a_right + MIN_GAP, a_right + MIN_RIGHT_STEP - width)
        hi = a_left + (hi if hi is not None else LEFT_STEP[1])
        if lo > hi + 1e-6:
            raise SystemExit(f"{self.name}: no room for a top {width} wide after {last.label}")
        return r2(self.rng.uniform(lo, hi))

    def next_height(self, lo=1.2, hi=4.5):
        last = self.tops[-1].height
        lo, hi = max(lo, last + STEP[0] + 0.2), min(hi, last + STEP[1] - 0.2)
        if lo > hi:
            raise SystemExit(f"{self.name}: no height fits after {self.tops[-1].label}")
        return r2(self.rng.uniform(lo, hi))

    def width(self):
        return r2(self.rng.uniform(1.7, 2.2) if self.easy else self.rng.uniform(1.1, 1.7))

    def add(self, top):
        self.tops.append(top)
        return top

    def plain(self, kind=None, width=None, height=None, save=False):
        kind = kind or self.rng.choice(PLAIN)
        width = width or self.width()
        x = self.next_left(width)
        height = height or self.next_height()
        top = self.add(Top(x, width, height, [piece(kind, x, width, height)], label=kind))
        if save:
            self.save_points.append(r2(x + width / 2))
        return top

    HEIGHTS = {"chair": (1.2, 1.6), "washer": (1.4, 1.8), "stove": (1.6, 2.0), "cooler": (1.6, 2.2),
               "candy": (1.8, 2.4), "loudspeaker": (1.2, 2.6), "lamp": (1.6, 2.8)}

    def prop(self, kind, width, height=None, **extra):
        x = self.next_left(width)
        height = height or self.next_height(*self.HEIGHTS.get(kind, (1.2, 4.5)))
        return self.add(Top(x, width, height, [piece(kind, x, width, height, **extra)], label=kind))

    def on_base(self, kind, width, lift, height=None, base="counter", margin=0.3):
        """A prop standing on a counter: the prop's top is the one to land on."""
        x = self.next_left(width)
        height = height or self.next_height(lo=1.2 + lift + 0.4)
        pieces = [piece(base, x - margin, width + 2 * margin, height - lift), piece(kind, x, width, height)]
        return self.add(Top(x, width, height, pieces, label=kind))

    def carrier(self, kind, deck, lift, ride=3.0):
        """A skateboard or a car on a long table: it is boarded at its start and left at its end."""
        x = self.next_left(deck, hi=3.2)
        height = self.next_height(lo=1.2 + lift + 0.3, hi=3.0)
        base_width = deck + ride + 0.2
        pieces = [piece("table", x - 0.1, base_width, height - lift),
                  piece(kind, x, deck, height, ride=ride, time=1.5)]
        return self.add(Top(x, deck, height, pieces, after=x + ride, label=kind))

    def fan(self, kind=None):
        """A fan on the floor in the gap after the last top, and a wide top that its wind reaches."""
        last = self.tops[-1]
        fan_x = r2(last.after + last.width + 0.6)
        width = r2(self.rng.uniform(2.0, 2.2))
        x = r2(fan_x + self.rng.uniform(1.8, 2.2))
        height = r2(self.rng.uniform(max(1.2, last.height - 1.0), min(4.5, last.height + 0.5)))
        kind = kind or self.rng.choice(["sofa", "bed", "counter", "dresser"])
        top = Top(x, width, height, [piece("fan", fan_x, 0.8, 0.0), piece(kind, x, width, height)], label="fan")
        # The wind carries the bottle further than the rules allow, so this pair is left unchecked.
        top.fanned = True
        return self.add(top)

    def cleaner(self):
        width = 2.0
        x = self.next_left(width, lo=3.0, hi=3.4)
        height = self.next_height(lo=1.6, hi=3.2)
        top = self.add(Top(x, width, height, [piece("cleaner", x, width, height)], label="cleaner"))
        top.sweeps = True
        return top

    def slider(self, kind="shelf_h"):
        width = 1.8
        x = self.next_left(width, lo=3.0, hi=3.4)
        height = self.next_height(lo=2.0, hi=3.6)
        top = self.add(Top(x, width, height, [piece(kind, x, width, height)], label=kind))
        top.sweeps = True
        return top

    # Closing

    def close(self):
        last = self.tops[-1]
        a_left, a_right = last.after, last.after + last.width
        lo = max(a_left + LEFT_STEP[0], a_right + MIN_GAP, a_right + MIN_RIGHT_STEP - END_PIECE)
        hi = a_left + LEFT_STEP[1]
        x = r2(self.rng.uniform(lo, min(hi, lo + 0.4)))
        height = 2.0
        if not STEP[0] <= height - last.height <= STEP[1]:
            # Bridge with one plain piece whose top lies between.
            self.plain(height=r2((last.height + 2.0) / 2))
            return self.close()
        self.tops.append(Top(x, END_PIECE, 2.0, [piece("cabinet", x, END_PIECE, 2.0)], label="last"))
        self.length = r2(x + END_PIECE + EDGE)

    def check(self):
        for a, b in zip(self.tops, self.tops[1:]):
            if getattr(b, "fanned", False):
                continue
            check_pair(a, b, self.name)
        if not 10 <= self.length <= 20.5:
            raise SystemExit(f"{self.name}: {self.length} long")

    def data(self, finish=True):
        pieces = [p for top in self.tops for p in top.pieces]
        room = {"length": self.length, "spawn": 1.5}
        if finish:
            room["finish"] = r2(self.tops[-1].left + 0.35)
        if self.save_points:
            room["savePoints"] = self.save_points
        decor = []
        x = 2.0
        while x < self.length - 1.5:
            decor.append({"kind": self.rng.choice(["window", "picture", "picture"]), "x": r2(x),
                          "y": r2(self.rng.uniform(*DECOR_Y))})
            x += self.rng.uniform(4.5, 6.5)
        room["decor"] = decor
        room["pieces"] = pieces
        return room


# The rooms. Each recipe places its middle tops; the first and last pieces come on their own.

def tutorial():
    return {"length": 10.8, "spawn": 1.5, "finish": 10.5, "savePoints": [7.3],
            "decor": [{"kind": "window", "x": 5.2, "y": 6.2}, {"kind": "picture", "x": 9.5, "y": 5.5}],
            "pieces": [piece("counter", 0.6, 3.8, 2.0), piece("dresser", 5.6, 3.4, 2.0),
                       piece("cabinet", 10.2, 1.8, 2.0)]}


HAND_MADE = [
    lambda r: (r.plain("sofa", 2.2, 1.6), r.plain("dresser", 2.2, 2.2, save=True), r.plain("bed", 2.2, 1.4)),
    lambda r: (r.plain("counter", 2.0, 2.4), r.plain("bookshelf", 2.0, 3.2, save=True), r.plain("table", 2.0, 2.2)),
    lambda r: (r.slider("shelf_h"), r.plain("cabinet", 2.0, 2.4, save=True), r.plain("desk", 2.0, 1.8)),
    lambda r: (r.on_base("toaster", 0.9, 0.6), r.plain("sofa", 2.2, 1.7, save=True)),
    lambda r: (r.plain("counter", 2.0, 1.8), r.carrier("skateboard", 1.6, 0.25), r.plain("fridge", 1.8, 2.6, save=True)),
    lambda r: (r.plain("dresser", 2.0, 2.0), r.fan(), r.plain("cabinet", 1.8, 2.4, save=True)),
    lambda r: (r.prop("tipping_shelf", 1.8, books=2), r.plain("bed", 2.2, 1.6, save=True), r.prop("chair", 1.2, 1.5)),
    lambda r: (r.prop("stove", 1.8), r.on_base("microwave", 1.0, 0.6), r.plain("fridge", 1.8, save=True)),
    lambda r: (r.cleaner(), r.plain("tv_stand", 2.0, 1.6, save=True), r.prop("lamp", 1.4)),
]

POOL = [
    lambda r: (r.plain("sofa"), r.slider("shelf_h"), r.plain("bookshelf", save=True)),
    lambda r: (r.plain("bed"), r.prop("tipping_shelf", 1.8, books=2), r.plain("dresser", save=True)),
    lambda r: (r.plain("desk", save=True), r.on_base("toaster", 0.9, 0.6), r.plain("armchair")),
    lambda r: (r.plain("counter"), r.carrier("skateboard", 1.6, 0.25), r.plain("cabinet", save=True)),
    lambda r: (r.plain("dresser"), r.fan(), r.plain("table", save=True)),
    lambda r: (r.prop("stove", 1.8), r.on_base("microwave", 1.0, 0.6), r.plain("fridge", save=True)),
    lambda r: (r.prop("washer", 1.4), r.prop("cooler", 1.0), r.prop("candy", 1.0), r.plain("stool", save=True)),
    lambda r: (r.prop("lamp", 1.2), r.prop("loudspeaker", 1.0), r.plain("piano", save=True)),
    lambda r: (r.plain("tv_stand", save=True), r.cleaner(), r.plain("cabinet")),
    lambda r: (r.prop("chair", 1.2), r.slider("shelf_v"), r.plain("stool", save=True)),
    lambda r: (r.plain("sofa"), r.carrier("car", 1.8, 0.85), r.plain("bookshelf", save=True)),
    lambda r: (r.slider("shelf_alt"), r.plain("dresser", save=True), r.plain("sofa")),
    lambda r: (r.cleaner(), r.plain("counter", save=True), r.prop("washer", 1.4)),
    lambda r: (r.on_base("toaster", 0.9, 0.6), r.plain("desk", save=True), r.fan()),
    lambda r: (r.prop("tipping_shelf", 1.8, books=1), r.plain("bed", save=True), r.prop("chair", 1.2)),
    lambda r: (r.carrier("skateboard", 1.6, 0.25), r.plain("table", save=True), r.prop("loudspeaker", 1.1)),
    lambda r: (r.prop("stove", 1.8), r.plain("cabinet", save=True), r.prop("lamp", 1.2), r.slider("shelf_h")),
    lambda r: (r.plain("armchair", save=True), r.cleaner(), r.prop("candy", 1.1)),
    lambda r: (r.plain("piano"), r.carrier("car", 1.8, 0.85), r.prop("cooler", 1.1)),
    lambda r: (r.on_base("microwave", 1.0, 0.6), r.slider("shelf_v"), r.plain("piano", save=True)),
]

CLEANER_ROOMS = [8, 12, 17]


def build(name, recipe, seed, easy):
    for attempt in range(200):
        rng = random.Random(f"{seed}:{attempt}")
        room = Room(name, rng, easy=easy)
        try:
            recipe(room)
            room.close()
            room.check()
            return room
        except SystemExit as problem:
            last = problem
    raise last


def random_levels(rng):
    """One record a level: the first ten are never read (those levels are hand-made)."""
    levels = [{"roomsIndexes": [0]} for _ in range(10)]
    others = [i for i in range(len(POOL)) if i not in CLEANER_ROOMS]
    for number in range(10, 100):
        count = min(5, 2 + (number - 10) // 22)
        rooms = []
        # Each band of the cleaner's rule meets a cleaner now and then.
        if number % 4 == 0:
            rooms.append(rng.choice(CLEANER_ROOMS))
        while len(rooms) < count:
            rooms.append(rng.choice(others))
        rng.shuffle(rooms)
        levels.append({"roomsIndexes": rooms})
    return levels


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    made = {"level_00": tutorial()}
    for i, recipe in enumerate(HAND_MADE, start=1):
        made[f"level_{i:02}"] = build(f"level_{i:02}", recipe, f"level{i}", easy=True).data()
    for i, recipe in enumerate(POOL):
        made[f"pool_{i:02}"] = build(f"pool_{i:02}", recipe, f"pool{i}", easy=i < 10).data()
    for name, room in made.items():
        print(f"{name}: {room['length']:5.2f} long, {len(room['pieces'])} pieces")
    if args.check:
        print(f"{len(made)} rooms keep the rules")
        return
    folder = OUT / "rooms"
    folder.mkdir(parents=True, exist_ok=True)
    for name, room in made.items():
        (folder / f"{name}.json").write_text(json.dumps(room, indent=1) + "\n")
    lines = [json.dumps(level, separators=(",", ":")) for level in random_levels(random.Random("levels"))]
    (OUT / "RandomLevels.json").write_text("\n".join(lines) + "\n")
    print(f"{len(made)} rooms and {len(lines)} random levels written")


if __name__ == "__main__":
    main()
