#!/usr/bin/env python3
"""Makes the Ogg files under assets/ from the recipes in tools/sounds/recipes/."""

import argparse
import array
import math
import pathlib
import runpy
import shutil
import subprocess
import sys

from synth import RATE

HERE = pathlib.Path(__file__).resolve().parent
RECIPES = HERE / "recipes"
ASSETS = HERE.parent.parent / "assets"

CEILING = -3  # dBFS
QUALITY = "4"
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]


def finished(sound):
    """The samples at their level, with ends that do not click."""
    if not any(sound.samples):
        raise ValueError("it is silent")
    if sound.loops:
        # A loop cannot fade, so it starts where it first crosses zero.
        samples = sound.samples
        start = next((i for i in range(len(samples)) if samples[i - 1] * samples[i] <= 0), 0)
        samples = samples[start:] + samples[:start]
    else:
        samples = sound.fade(0.002, 0.008).samples
    gain = 10 ** (sound.peak / 20) / max(map(abs, samples))
    return array.array("f", (sample * gain for sample in samples))


def sox(arguments, data):
    # -R makes a run repeatable, down to the stream's serial number.
    return subprocess.run(["sox", "-R", *arguments], input=data, stdout=subprocess.PIPE, check=True).stdout


def decode(ogg):
    return array.array("f", sox(["-t", "ogg", "-", *RAW], ogg))


def write(sound, file):
    """Returns the encoded clip's peak in dBFS."""
    ogg = sox([*RAW, "-t", "ogg", "-C", QUALITY, "--comment", "", "-"], finished(sound).tobytes())
    peak = 20 * math.log10(max(map(abs, decode(ogg))))
    if peak > CEILING:
        raise ValueError(f"it peaks at {peak:.1f} dBFS, above {CEILING}: lower its level")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(ogg)
    return peak


def main():
    known = sorted(recipe.stem for recipe in RECIPES.glob("*.py"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("games", nargs="*", metavar="game", help=f"by default all of: {', '.join(known)}")
    games = parser.parse_args().games or known
    if not shutil.which("sox"):
        sys.exit("sox is missing: install the Debian package of that name")
    for game in games:
        if game not in known:
            sys.exit(f"there is no recipe tools/sounds/recipes/{game}.py")
        recipe = runpy.run_path(str(RECIPES / f"{game}.py"))
        for name, sound in recipe["SOUNDS"].items():
            path = f"{recipe['FOLDER']}/{name}.ogg"
            try:
                peak = write(sound, ASSETS / path)
            except ValueError as error:
                sys.exit(f"{path}: {error}")
            print(f"{path:<52}{sound.seconds:6.2f} s {peak:6.1f} dBFS{'  loop' if sound.loops else ''}")


if __name__ == "__main__":
    main()
