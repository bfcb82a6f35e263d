from synth import *

FOLDER = "shell/sounds"

SOUNDS = {
    "click": click(8).level(-10),
    "chime": melody("8 10", step=0.08, voice=bell),
    "pop": pop(7),
    "theme": music("5 . 7 8 . 7 5 . | 4 . 5 7 - . . .", bass="-5 -6", bpm=96),
}
