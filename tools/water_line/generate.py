#!/usr/bin/env python3
"""Writes the water-line puzzle's maps, hint files and binary tables from levels.txt and tables/*.csv.

With --check it writes nothing, and fails if a file under assets/ is out of date.
"""

import csv
import json
import math
import struct
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets" / "water_line"

HINT_SPACING = 0.2
HINT_CLEARANCE = 0.08
PLAY_AREA = (-2.6, -3.8, 2.6, 3.3)
# The corner kept for the house ad during play, at 9:16, where it comes lowest, with a margin around it.
AD_CORNER = (1.85, 3.0, 3.4, 5.0)
# The line budget and the limits for two and three crowns, as multiples of the hint's length.
CROWN_FACTORS = (3, 1.8, 1.25)

# What follows "x y" on each kind of line, with the defaults of what may be left out.
FIELDS = {
    "tap": {"aim": "down", "drops": 50, "wait": 5},
    "cup": {"need": 20},
    "block": {"width": None, "height": None, "angle": 0},
    "sponge": {"width": None, "height": None, "angle": 0},
    "plank": {"width": None, "height": None, "angle": 0, "mass": 1},
    "peg": {"radius": 0.17},
    "ball": {"radius": 0.3, "mass": 1},
}


def value(word):
    try:
        return json.loads(word)
    except ValueError:
        return word


def read_thing(kind, values):
    thing = {"kind": kind, "at": values[:2], **FIELDS[kind], **dict(zip(FIELDS[kind], values[2:]))}
    if "width" in thing:
        thing["size"] = [thing.pop("width"), thing.pop("height")]
    return thing


def read_levels():
    levels = []
    for line in (HERE / "levels.txt").read_text().splitlines():
        kind, *words = line.partition("#")[0].split() or [None]
        values = [value(word) for word in words]
        if kind == "level":
            levels.append({"number": values[0], "idea": " ".join(words[1:]), "things": []})
        elif kind == "hint":
            levels[-1]["hint"] = subdivided(list(zip(values[::2], values[1::2])))
        elif kind == "crowns":
            levels[-1]["crowns"] = values
        elif kind:
            levels[-1]["things"].append(read_thing(kind, values))
    return levels


def subdivided(corners):
    points = corners[:1]
    for (x0, y0), (x1, y1) in zip(corners, corners[1:]):
        steps = max(1, round(math.hypot(x1 - x0, y1 - y0) / HINT_SPACING))
        points += [(round(x0 + (x1 - x0) * i / steps, 2), round(y0 + (y1 - y0) * i / steps, 2)) for i in range(1, steps + 1)]
    return points


def distance_to_box(point, center, size, angle=0):
    dx, dy = point[0] - center[0], point[1] - center[1]
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    along, across = dx * cos + dy * sin, dy * cos - dx * sin
    return math.hypot(max(abs(along) - size[0] / 2, 0), max(abs(across) - size[1] / 2, 0))


def distance_to(point, thing):
    x, y = thing["at"]
    if "radius" in thing:
        return math.dist(point, (x, y)) - thing["radius"]
    if "size" in thing:
        return distance_to_box(point, (x, y), thing["size"], thing["angle"])
    if thing["kind"] == "cup":
        parts = [((x, y + 0.05), (0.96, 0.1)), ((x - 0.44, y + 0.55), (0.08, 1.1)), ((x + 0.44, y + 0.55), (0.08, 1.1))]
        return min(distance_to_box(point, *part) for part in parts)
    return math.dist(point, (x, y))


def tap_drawing(tap):
    """The boxes that a tap's head and its pipe cover, as the game draws them."""
    x, y = tap["at"]
    down = tap["aim"] == "down"
    from_left = tap["aim"] == "right" or (down and x <= 0)
    head_x = x + (0.17 if down else 0.3) * (-1 if from_left else 1)
    head_y, half_width, half_height = (y + 0.28, 0.37, 0.29) if down else (y, 0.29, 0.29)
    pipe_y = y + 0.28 if down else y
    wall = -3.4 if from_left else 3.4
    return [(head_x - half_width, head_y - half_height, head_x + half_width, head_y + half_height),
            (min(wall, x), pipe_y - 0.11, max(wall, x), pipe_y + 0.11)]


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def faults_of(level):
    left, bottom, right, top = PLAY_AREA
    for tap in (thing for thing in level["things"] if thing["kind"] == "tap"):
        if any(overlap(box, AD_CORNER) for box in tap_drawing(tap)):
            yield f"the tap at {tap['at']} reaches into the corner kept for the house ad"
    for point in level["hint"] + [thing["at"] for thing in level["things"]]:
        if not (left <= point[0] <= right and bottom <= point[1] <= top):
            yield f"{point} is outside the play area"
    for thing in level["things"]:
        nearest = min(level["hint"], key=lambda point: distance_to(point, thing))
        if distance_to(nearest, thing) < HINT_CLEARANCE:
            yield f"the hint at {nearest} is too near the {thing['kind']} at {thing['at']}"


def map_file(level):
    things = ",\n".join("    " + json.dumps(thing) for thing in level["things"])
    return f'{{\n  "idea": {json.dumps(level["idea"])},\n  "things": [\n{things}\n  ]\n}}\n'.encode()


def hint_file(level):
    points = [f'{{"x":{x + 0:g},"y":{y + 0:g}}}' for x, y in level["hint"]]
    return (json.dumps({"name": str(level["number"]), "lines": [{"points": points}]}, separators=(",", ":")) + "\n").encode()


def level_row(level):
    length = 10 * sum(map(math.dist, level["hint"], level["hint"][1:]))
    limits = level.get("crowns") or [round(length * factor) for factor in CROWN_FACTORS]
    number = level["number"]
    return [number, number, number, number - 1, 0, "1,{};2,{};3,{}".format(*limits), int(number == 1)]


def table_file(rows):
    def field(cell):
        if isinstance(cell, int):
            return struct.pack(">i", cell)
        return struct.pack(">h", len(cell.encode()) + 2) + cell.encode()

    records = [b"".join(map(field, row)) for row in rows]
    return struct.pack(">i", len(records)) + b"".join(struct.pack(">h", len(record) + 2) + record for record in records)


def read_table(path):
    """A column whose heading ends in ":text" holds texts; the others hold integers."""
    headings, *rows = csv.reader(path.read_text().splitlines())
    return [[cell if heading.endswith(":text") else int(cell) for heading, cell in zip(headings, row)] for row in rows]


def main():
    levels = read_levels()
    problems = [f"level {level['number']}: {fault}" for level in levels for fault in faults_of(level)]

    files = {"Pack/ExcelData/Level_Item.bytes": table_file(map(level_row, levels))}
    for path in sorted((HERE / "tables").glob("*.csv")):
        files[f"Pack/ExcelData/{path.stem}.bytes"] = table_file(read_table(path))
    for level in levels:
        files[f"Kastels/Map/map{level['number']}.json"] = map_file(level)
        files[f"Json/LinePrompt/Line{level['number']}.json"] = hint_file(level)

    for name, contents in files.items():
        path = ASSETS / name
        if "--check" not in sys.argv:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(contents)
        elif not path.exists() or path.read_bytes() != contents:
            problems.append(f"{name} is out of date")
    sys.exit("\n".join(problems) or None)


if __name__ == "__main__":
    main()
