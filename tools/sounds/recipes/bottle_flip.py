from synth import *

FOLDER = "bottle_flip/sounds"

SOUNDS = {
    "bottle_jump": whoosh(0.18) + glide(3, 8, 0.12) * 0.3,
    "level_done": melody("5 7 8 10 - 10+8+5", step=0.09, voice=marimba).echo(),
    "level_lose": melody("4 3 2 0 -", step=0.14, voice=pluck),
    "checkpoint": melody("7 10", step=0.07, voice=bell).level(-12),
    "vacuum_edited": (noise(2.0).bandpass(900) + hum(-8, 2.0) * 0.3).fade(0.2, 0.4).level(-16),
    "wood_shelf_02": crack(0.4).lowpass(2500) + thud(-3) * 0.7,
    "skateboard_rolling": (noise(1.5).lowpass(700) * 0.6 + hum(-10, 1.5) * 0.3).tremolo(12, 0.4).fade(0.05, 0.3).level(-14),
    "ventilator": (noise(2).lowpass(500) + hum(-10, 2) * 0.2).loop().level(-18),
    "light_on": click(9) >> pop(10) * 0.5,
    "toaster_pop": pop(6) + click(7).after(0.02),
    "book_drop": thud(-2) + crack(0.1).lowpass(1500) * 0.4,
    "tune_1": music("5 7 8 10 | 8 7 5 .", bass="0 -3", bpm=132).level(-10),
    "tune_2": music("10 8 7 8 | 10 - 12 -", bass="-5 0", bpm=120).level(-10),
    "tune_3": music("3 5 3 2 | 0 2 3 -", bass="-2 -5", bpm=110).level(-10),
    "tune_4": music("7 . 7 8 | 10 8 7 5", bass="0 -5", bpm=140).level(-10),
    "hit_wood": thud(2).level(-12),
    "hit_soft": thud(-4).lowpass(600).level(-14),
    "hit_metal": (pop(9) + bell(12, 0.25) * 0.3).level(-12),
    "hit_plastic": click(6).level(-12),
}
