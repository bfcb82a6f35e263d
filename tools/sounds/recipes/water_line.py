from synth import *

FOLDER = "water_line/Music"

SOUNDS = {
    "BGM": music(
        "5 . 7 8 - . 7 . | 9 - 8 . 7 . 5 . | 6 . 7 8 - . 10 . | 9 - 8 - 7 - . . | "
        "5 . 7 8 - . 10 . | 11 - 10 . 9 . 8 . | 7 . 8 9 - . 7 . | 6 - 5 - - - . .",
        bass="-5 -6 -4 -7 -5 -6 -4 -5",
        bpm=92,
        voice=marimba,
    ),
    "PaintBrush": noise(0.4).bandpass(2600, to=3400).tremolo(10, 0.6).fade(0.04, 0.06).level(-20),
    "water": (bubbles(1.5) + noise(1.5).bandpass(900, to=1500).tremolo(7, 0.4) * 0.35).fade(0.08, 0.3).level(-10),
    "PackFull": pop(7) >> melody("8 10 12", step=0.08, voice=bell),
    "GetCrown": bell(10, 0.45) + bell(13, 0.35) * 0.5,
    "LevelPassed": melody("5 7 8 10 . 8 10+12 - -", step=0.1, voice=marimba).echo(),
}
