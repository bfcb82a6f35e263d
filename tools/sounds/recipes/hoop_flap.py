from synth import *

FOLDER = "hoop_flap/sounds"

SOUNDS = {
    "flap": whoosh(0.12, start=700, end=1800).level(-14),
    "bounce": thud(2, 0.12) + click(9) * 0.3,
    "pass": noise(0.25).bandpass(3200, to=1400).fade(0.01, 0.15).level(-12),
    "crash": thud(-5, 0.3) + crack(0.2) * 0.5 + noise(0.4).lowpass(2400, to=200).decay() * 0.5,
    "whistle": glide(10, 12, 0.12, wave=triangle) >> glide(12, 10, 0.18, wave=triangle),
    "fail": melody("5 4 2 0 -", step=0.12, voice=marimba),
    "swish1": melody("5 7", step=0.06, voice=bell).level(-9),
    "swish2": melody("7 9", step=0.06, voice=bell).level(-8),
    "swish3": melody("9 11", step=0.06, voice=bell).level(-7),
    "swish_extra": pop(10) >> bell(12, 0.4),
    "success": melody("5 7 9 10 . 12 - -", step=0.1, voice=marimba).echo(),
    "new_best": melody("7 9 10 12 - 14 - -", step=0.09, voice=bell).echo(),
}
