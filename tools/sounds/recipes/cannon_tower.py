from synth import *

FOLDER = "cannon_tower/sounds"

SOUNDS = {
    # Four hits, one for each level in turn; the game raises their pitch shot by shot.
    "hit_1": pop(5) + thud(0) * 0.4,
    "hit_2": pluck(7, 0.12) + thud(0) * 0.3,
    "hit_3": marimba(5, 0.14) + click(8) * 0.3,
    "hit_4": bell(8, 0.15).decay() + thud(-5) * 0.3,
    "fail": (crack(0.25) + thud(-5)) >> glide(3, -3, 0.35) * 0.5,
    "level_clear": melody("5 7 8 10 - .", step=0.09, voice=marimba).echo(),
    "map_clear": melody("8 10 12", step=0.08, voice=bell) + whoosh(0.3) * 0.3,
}
