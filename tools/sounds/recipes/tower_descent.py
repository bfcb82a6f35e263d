from synth import *

FOLDER = "tower_descent/sounds"

SOUNDS = {
    # A short crack that still sounds right when a long drive has pitched it up fivefold.
    "brick": (crack(0.08, hz=1400) + pop(2) * 0.5).lowpass(3000).level(-9),
    "ball_brick": (thud(-3, 0.16) + click(5) * 0.3).level(-8),
    "fire_start": (whoosh(0.45, start=300, end=3000) + glide(3, 10, 0.4, wave=triangle) * 0.4).level(-7),
    "fire_loop": (noise(2).lowpass(700).tremolo(9, 0.5) + hum(-8, 2) * 0.3).loop().level(-16),
    "game_over": melody("7 5 3 . 0 - -", step=0.12, voice=marimba).lowpass(2500),
    "game_compl": melody("5 7 8 10 . 12 - -", step=0.1, voice=bell).echo(),
    "bounce": (thud(0, 0.12) + pop(5) * 0.4).level(-12),
}
