#!/usr/bin/env python3
"""Writes the 26 level files of the rising shield into assets/rising_shield/levels/.

A level is 29.4 units tall about its middle; its pieces stay within y -10.7 to 11 of it. Heights that trigger a
change (gravityHeight, velocityHeight, massHeight) are world heights: the lantern sits at y -3.5 and the shield starts
at y -0.5. Pieces keep a gap of at least 0.1, or they would set each other falling before they are seen.
"""

import json
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "rising_shield" / "levels"


def ball(x, y, size, mass=1, **values):
    return {"shape": "ball", "size": size, "at": [round(x, 3), round(y, 3)], "mass": mass, **values}


def box(x, y, w, h, mass=1, angle=0, **values):
    piece = {"shape": "box", "size": [w, h], "at": [round(x, 3), round(y, 3)], "mass": mass, **values}
    if angle:
        piece["angle"] = angle
    return piece


def hook(x, y, size=0.5):
    """A ball that passes wide of a shield parked at its start, then swings in on the lantern."""
    side = 1 if x > 0 else -1
    return ball(x, y, size, 0.5, velocityHeight=-0.8, additionalVelocity=[-side * 1.05, 0])


def loose_balls():
    pieces = [ball(0, -10.7, 0.8)]
    for i in range(1, 7):
        pieces.append(ball(0.5 if i % 2 else -0.5, -10.7 + 3.5 * i, 0.8))
    return {"pieces": pieces}


def walls(variant):
    pieces = []
    for row, y in enumerate((-10.5, -3.5, 3.5, 10.5)):
        shift = 0
        if variant == 1:
            shift = 0.325 if row % 2 else -0.325
        for i in range(11):
            x = -3.25 + 0.65 * i + shift
            lift = 0.25 * abs(i - 5) if variant == 2 else 0
            if variant == 2 and row % 2:
                lift = -lift  # the odd rows point the other way, down from their height
            pieces.append(box(x, y + lift, 0.5, 0.5, 0.5))
    if variant:
        pieces += [hook(1.3, 0.0), hook(-1.3, 7.0 if variant == 1 else -7.0)]
    return {"pieces": pieces}


def bars(variant):
    pieces = []
    first = -1 if variant == 1 else 1
    for i in range(6):
        side = first if i % 2 == 0 else -first
        angle = 12 * side if variant == 2 else 0
        pieces.append(box(side * 1.0, -10.5 + 4.2 * i, 3, 0.25, 2, angle))
    if variant:
        pieces += [hook(1.3, -8.4), hook(-1.3, 0.0), hook(1.3 if variant == 1 else -1.3, 8.4)]
    return {"pieces": pieces}


def spinners(variant):
    pieces = []
    for i in range(5):
        side = (1 if i % 2 == 0 else -1) * (-1 if variant == 1 else 1)
        spin = 90 if (i + variant) % 2 == 0 else -90
        pieces.append(box(side * 0.8, -10 + 5 * i, 3, 0.25, 2, angularVelocity=spin))
    if variant:
        pieces += [hook(1.4, -7.5), hook(-1.4, 2.5)]
    if variant == 2:
        pieces.append(hook(1.4, 7.5))
    return {"pieces": pieces}


def rain(variant):
    level = {"emitters": [{"kind": "rain", "at": [0, -8.7]}]}
    if variant:
        level["pieces"] = [hook(1.4, -4.0), hook(-1.4, 4.0), ball(0, 10.5, 0.7)]
    else:
        level["pieces"] = [hook(-1.3, 6.0)]
    return level


def triangle(cx, top, down=True):
    pieces = []
    pitch = 0.6
    rise = pitch * math.sqrt(3) / 2
    for row in range(5):
        count = 5 - row if down else row + 1
        y = top - row * rise
        for i in range(count):
            x = cx + (i - (count - 1) / 2) * pitch
            pieces.append(ball(x, y, 0.5, 0.3))
    return pieces


def wedges(variant):
    if variant == 0:
        pieces = triangle(0, -4.0) + triangle(0, 7.0)
    elif variant == 1:
        pieces = triangle(-0.6, -4.0) + triangle(0.6, 7.0, down=False) + [hook(1.6, -9.5), hook(-1.6, 1.0)]
    else:
        pieces = triangle(0.5, -4.0, down=False) + triangle(-0.5, 7.0) + [hook(-1.6, -9.5), hook(1.6, 1.0)]
    return {"pieces": pieces}


def drops(variant):
    pieces = []
    spread = (1.0, 1.5, 1.2)[variant]
    # They speed up once below 5, so the lowest row starts high enough to meet the lantern inside its own level.
    for row in range(6):
        y = -8.7 + 3.6 * row
        shift = (0.4 if row % 2 else -0.4) if variant == 2 else 0
        for column in (-1, 0, 1):
            pieces.append(ball(column * spread + shift, y, 0.6, 1, gravityScale=0.3, gravityHeight=5))
    if variant:
        pieces += [hook(1.3 if variant == 1 else -1.3, -6.9), hook(-1.3 if variant == 1 else 1.3, 0.3)]
    return {"pieces": pieces}


def side_shots(variant):
    pieces = []
    gap = 2.8 if variant == 0 else 2.6
    for i in range(8):
        side = 1 if (i + variant) % 2 == 0 else -1
        pieces.append(ball(3 * side, -10.2 + gap * i, 0.6, 1, velocityHeight=3,
                           additionalVelocity=[-1.85 * side, -2]))
    return {"pieces": pieces}


def gates(variant):
    pieces = []
    for i, y in enumerate((-9.0, -3.0, 3.0, 9.0)):
        shift = (0.5 if i % 2 else -0.5) if variant else 0
        for side in (-1, 1):
            pieces.append(box(side * 1.55 + shift, y, 3, 0.5, 1000, locked=True, laterMass=3, massHeight=4))
    if variant:
        pieces += [hook(2.0, -6.0), hook(-2.0, 6.0)]
    return {"pieces": pieces}


def stream(variant):
    side = -1 if variant == 0 else 1
    piece = {"shape": "ball", "size": 0.5, "mass": 0.5, "velocity": [0, -2]}
    emitter = {"kind": "stream", "at": [1.2 * side, 10 - 23.7], "delay": 2, "time": 1, "count": 10,
               "buildVelocity": [-0.06 * side, 0], "piece": piece}
    level = {"emitters": [emitter]}
    if variant:
        level["pieces"] = [ball(0, 6.0, 0.7), ball(-0.5, 10.0, 0.7)]
    return level


def scatter(variant):
    pieces = []
    for row in range(5):
        for column in (-1, 0, 1):
            x, y = column * 2.8, -9.6 + 4.8 * row
            if variant:
                pieces.append(ball(x, y, 0.6, 1, randomize=True))
            else:
                pieces.append(box(x, y, 0.6, 0.6, 1, randomize=True))
    return {"pieces": pieces}


LEVELS = [
    loose_balls(),
    walls(0), walls(1), walls(2),
    bars(0), bars(1), bars(2),
    spinners(0), spinners(1),
    rain(0),
    spinners(2),
    rain(1),
    wedges(0), wedges(1), wedges(2),
    drops(0), drops(1), drops(2),
    side_shots(0), side_shots(1),
    gates(0), gates(1),
    stream(0), stream(1),
    scatter(0), scatter(1),
]


def dump(level):
    """One piece or emitter to a line."""
    parts = []
    for key, entries in level.items():
        lines = ",\n".join("    " + json.dumps(entry) for entry in entries)
        parts.append(f'  "{key}": [\n{lines}\n  ]')
    return "{\n" + ",\n".join(parts) + "\n}\n"


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for index, level in enumerate(LEVELS):
        (OUT / f"level{index:02}.json").write_text(dump(level))


if __name__ == "__main__":
    main()
