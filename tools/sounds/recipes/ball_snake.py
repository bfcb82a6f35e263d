from synth import *

FOLDER = "ball_snake/sounds"  # under assets/

SOUNDS = {
    # A soft tick for every ball that a block takes; three copies cover the fastest run of hits.
    "hit": pop(7) * 0.9 + click(10) * 0.3,
    # Balls join the snake.
    "pickup": melody("5 7 10", step=0.06, voice=bell),
    # The buttons of the screens.
    "click": click(8).lowpass(6000),
}
