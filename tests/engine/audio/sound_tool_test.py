"""Runs the README's recipe and the other words of the sound tool through sox."""

import pathlib
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[3] / "tools" / "sounds"
sys.path.insert(0, str(TOOL))

import generate
from synth import *


def encode(sound):
    with tempfile.TemporaryDirectory() as folder:
        file = pathlib.Path(folder) / "clip.ogg"
        generate.write(sound, file)
        return file.read_bytes()


def crossings_per_second(sound):
    samples = sound.samples
    return sum(a < 0 <= b for a, b in zip(samples, samples[1:])) / sound.seconds


class SoundTool(unittest.TestCase):
    def test_clips_keep_their_length_and_level_and_do_not_click(self):
        recipe = {}
        exec((TOOL / "README.md").read_text().split("```python")[1].split("```")[0], recipe)
        sounds = recipe["SOUNDS"] | {
            "raw": hum(Hz(90), 0.2, square) + noise(0.2).highpass(4000) * 0.1,
            "busy": (click() >> crack().reverse()).repeat(2) + bubbles(0.4).after(0.1) + tone(3, wave=saw).tremolo(),
            "chords": music([5, 7, 8, 7], chords="0+2+3 -1+0+2", bpm=120),
        }
        for name, sound in sounds.items():
            with self.subTest(name):
                samples = generate.decode(encode(sound))
                self.assertEqual(len(samples), len(sound.samples))
                self.assertAlmostEqual(max(map(abs, samples)) / 10 ** (sound.peak / 20), 1, delta=0.2)
                self.assertLess(max(abs(samples[0]), abs(samples[-1])), 0.02)

    def test_a_recipe_always_gives_the_same_bytes(self):
        self.assertEqual(encode(crack()), encode(crack()))

    def test_degrees_lie_on_the_scale(self):
        for degree, hz in ((4, 440), (9, 880), (-1, 220), (0, 261.6)):
            self.assertAlmostEqual(crossings_per_second(hum(degree, 1)), hz, delta=1.5)

    def test_filters_keep_their_own_side(self):
        both = hum(Hz(100), 0.5, sine) + hum(Hz(5000), 0.5, sine)
        self.assertAlmostEqual(crossings_per_second(both.lowpass(300)), 100, delta=4)
        self.assertAlmostEqual(crossings_per_second(both.highpass(2000)), 5000, delta=4)

    def test_a_loud_or_silent_clip_is_refused(self):
        for sound in (tone(0).level(-1), silence(0.1)):
            self.assertRaises(ValueError, encode, sound)


if __name__ == "__main__":
    unittest.main()
