from synth import *

FOLDER = "rising_shield/sounds"

SOUNDS = {
    # A slow, airy loop of 30 s: 72 steps at 72 beats a minute.
    "theme": music(
        "5 . . 7 - . 8 . | 7 . 5 . - . . . | 4 . . 5 - . 7 . | 8 - 7 . . . . . | "
        "5 . . 7 - . 9 . | 8 . 7 . - . 5 . | 4 . 5 . 7 . 8 . | 7 - - . 5 - - . | "
        "5 - - - . . . .",
        bass="-5 -7 -6 -4 -5 -7 -6 -4 -5",
        chords="0+2+4 3+5+7 1+3+5 2+4+6 0+2+4 3+5+7 1+3+5 2+4+6 0+2+4",
        bpm=72,
        voice=bell,
    ),
}
