"""The words that sound recipes are written in. README.md lists them."""

import itertools
import math
import random

RATE = 44100
EFFECT_LEVEL = -6  # dBFS
MUSIC_LEVEL = -16

_TONIC = 261.626  # middle C
_SCALE = (0, 2, 4, 7, 9)  # semitones of the major pentatonic scale
_ATTACK = 0.004  # just long enough not to click
_RING = 0.25  # how long a note of a melody sounds on into the next


class Hz(float):
    """A pitch given as a frequency, not as a degree of the scale."""


def frequency(pitch):
    if isinstance(pitch, Hz):
        return float(pitch)
    octave, step = divmod(pitch, len(_SCALE))
    return _TONIC * 2 ** (octave + _SCALE[step] / 12)


def _count(seconds):
    return round(seconds * RATE)


def _add(into, samples, start):
    end = start + len(samples)
    into.extend([0.0] * (end - len(into)))
    into[start:end] = [a + b for a, b in zip(into[start:end], samples)]


def _sweep(start, end, count):
    """Frequencies that move evenly to the ear."""
    return [start * (end / start) ** (i / count) for i in range(count)]


class Sound:
    """Mono samples. Every method returns a new sound."""

    def __init__(self, samples, peak=EFFECT_LEVEL, loops=False):
        self.samples = list(samples)
        self.peak = peak
        self.loops = loops

    @property
    def seconds(self):
        return len(self.samples) / RATE

    def _with(self, samples):
        return Sound(samples, self.peak, self.loops)

    def _shaped(self, gain):
        """Applies a gain that is a function of the share of the sound that has passed."""
        count = len(self.samples)
        return self._with(sample * gain(i / count) for i, sample in enumerate(self.samples))

    def __add__(self, other):
        mixed = list(self.samples)
        _add(mixed, other.samples, 0)
        return self._with(mixed)

    def __rshift__(self, other):
        return self._with(self.samples + other.samples)

    def __mul__(self, gain):
        return self._with(sample * gain for sample in self.samples)

    __rmul__ = __mul__

    def after(self, seconds):
        return self._with([0.0] * _count(seconds) + self.samples)

    def repeat(self, times, every=None):
        mixed = []
        for i in range(times):
            _add(mixed, self.samples, _count(i * (every or self.seconds)))
        return self._with(mixed)

    def reverse(self):
        return self._with(reversed(self.samples))

    def fade(self, attack=_ATTACK, release=0.02):
        samples = list(self.samples)
        for seconds, index in ((attack, lambda i: i), (release, lambda i: -1 - i)):
            count = min(_count(seconds), len(samples))
            for i in range(count):
                samples[index(i)] *= math.sin(i / count * math.pi / 2) ** 2
        return self._with(samples)

    def decay(self, steepness=4):
        """Dies away like something struck."""
        return self._shaped(lambda t: math.exp(-steepness * t) * (1 - t**4)).fade(release=0)

    def swell(self, peak=0.5):
        """Rises until that share of its length, then falls."""
        return self._shaped(lambda t: math.sin(math.pi / 2 * (t / peak if t < peak else (1 - t) / (1 - peak))) ** 2)

    def tremolo(self, hz=8, depth=0.5):
        cycles = hz * self.seconds
        return self._shaped(lambda t: 1 - depth * math.sin(math.pi * cycles * t) ** 2)

    def echo(self, delay=0.12, feedback=0.3, times=3):
        mixed = list(self.samples)
        for i in range(1, times + 1):
            _add(mixed, (self * feedback**i).samples, _count(i * delay))
        return self._with(mixed)

    def _filtered(self, output, hz, to, q):
        """A state-variable filter, which stays stable while it sweeps."""
        samples, first, second = [], 0.0, 0.0
        for sample, cutoff in zip(self.samples, _sweep(hz, to or hz, len(self.samples))):
            g = math.tan(math.pi * min(cutoff / RATE, 0.49))
            band = (first + g * (sample - second)) / (1 + g * (g + 1 / q))
            low = second + g * band
            first, second = 2 * band - first, 2 * low - second
            samples.append(output(low, band / q, sample - band / q - low))
        return self._with(samples)

    def lowpass(self, hz, to=None, q=0.707):
        return self._filtered(lambda low, band, high: low, hz, to, q)

    def bandpass(self, hz, to=None, q=1.5):
        return self._filtered(lambda low, band, high: band, hz, to, q)

    def highpass(self, hz, to=None, q=0.707):
        return self._filtered(lambda low, band, high: high, hz, to, q)

    def loop(self, overlap=0.15):
        """Blends the end into the start, which shortens the sound by the overlap."""
        count = min(_count(overlap), len(self.samples) // 2)
        cut = len(self.samples) - count
        samples = self.samples[:cut]
        for i, tail in enumerate(self.samples[cut:]):
            angle = i / count * math.pi / 2
            samples[i] = samples[i] * math.sin(angle) + tail * math.cos(angle)
        return Sound(samples, self.peak, loops=True)

    def level(self, dbfs):
        return Sound(self.samples, dbfs, self.loops)


# Waves, of a phase in radians. They are sums of a few partials, which keeps them soft.


def _partials(*weights):
    terms = [(number, weight) for number, weight in enumerate(weights, 1) if weight]
    return lambda phase: sum(weight * math.sin(number * phase) for number, weight in terms)


sine = math.sin
triangle = _partials(0.85, 0, -0.094, 0, 0.034)
square = _partials(1, 0, 0.3, 0, 0.14, 0, 0.06)
saw = _partials(0.7, 0.33, 0.2, 0.12, 0.07, 0.04)


def _oscillate(frequencies, wave):
    return Sound(map(wave, itertools.accumulate(math.tau * hz / RATE for hz in frequencies)))


# Sources


def silence(seconds):
    return Sound([0.0] * _count(seconds))


def noise(seconds, seed=0):
    source = random.Random(seed)
    return Sound(source.random() * 2 - 1 for _ in range(_count(seconds)))


def hum(pitch, seconds=1, wave=triangle):
    return _oscillate([frequency(pitch)] * _count(seconds), wave)


def tone(pitch, seconds=0.15, wave=sine):
    return hum(pitch, seconds, wave).decay(2)


def glide(start, end, seconds=0.15, wave=sine):
    return _oscillate(_sweep(frequency(start), frequency(end), _count(seconds)), wave).decay(2)


def _struck(pitch, seconds, *modes):
    """Each mode is (ratio to the pitch, loudness, steepness of its decay)."""
    hz = frequency(pitch)
    parts = [hum(Hz(hz * ratio), seconds, sine).decay(steep) * gain for ratio, gain, steep in modes if hz * ratio < RATE / 2]
    return sum(parts, silence(0))


def pluck(pitch, seconds=0.3):
    return _struck(pitch, seconds, (1, 0.7, 4), (2, 0.3, 7), (3, 0.14, 11), (4, 0.06, 16))


def marimba(pitch, seconds=0.3):
    return _struck(pitch, seconds, (1, 0.9, 5), (4, 0.2, 18))


def bell(pitch, seconds=0.6):
    return _struck(pitch, seconds, (1, 0.75, 4), (2, 0.2, 6), (3.01, 0.1, 9), (5.4, 0.04, 15))


def pad(pitch, seconds=1):
    detuned = Hz(frequency(pitch) * 1.004)
    return (hum(pitch, seconds) * 0.65 + hum(detuned, seconds, sine) * 0.25).swell(0.3)


# Ready-made effects


def click(pitch=8):
    return marimba(pitch, 0.06)


def pop(pitch=5):
    return glide(pitch - 3, pitch + 2, 0.08)


def thud(pitch=-5, seconds=0.2):
    return glide(pitch + 2, pitch - 4, seconds).decay(2) + noise(seconds / 4).lowpass(900).decay() * 0.8


def whoosh(seconds=0.3, start=400, end=2400):
    return noise(seconds).bandpass(start, to=end).lowpass(5000).swell(0.4) * 3


def crack(seconds=0.12, hz=2200, seed=0):
    return noise(seconds, seed).bandpass(hz, to=hz / 3, q=1).decay(6) * 3


def bubbles(seconds=1, per_second=18, low=5, high=11, seed=0):
    source, mixed = random.Random(seed), []
    for i in range(round(seconds * per_second)):
        bubble = pop(low + int(source.random() * (high - low + 1))) * (0.4 + 0.6 * source.random())
        _add(mixed, bubble.samples, _count((i + source.random()) / per_second))
    return Sound(mixed[: _count(seconds)]).fade()


# Several notes


def chord(pitches, seconds=0.5, voice=pluck):
    return sum((voice(pitch, seconds) for pitch in pitches), silence(0)) * (1 / math.sqrt(len(pitches)))


def _steps(notes):
    return notes.replace("|", " ").split() if isinstance(notes, str) else [str(note) for note in notes]


def melody(notes, step=0.1, voice=pluck, ring=_RING):
    """The notes are a text, or a list of degrees."""
    steps, mixed, made = _steps(notes), [], {}
    for i, word in enumerate(steps):
        if word in (".", "-"):
            continue
        length = 1 + len(list(itertools.takewhile(lambda later: later == "-", steps[i + 1 :])))
        if (word, length) not in made:
            made[word, length] = chord([int(degree) for degree in word.split("+")], length * step + ring, voice)
        _add(mixed, made[word, length].samples, _count(i * step))
    return Sound(mixed)


def music(notes, bass="", chords="", bpm=100, voice=marimba, repeat=1):
    """A loop with two steps of `notes` to the beat. The steps of `bass` and of `chords` each spread evenly over it."""
    seconds = len(_steps(notes)) * 30 / bpm
    mixed = melody(notes, 30 / bpm, voice).echo(45 / bpm, 0.25, 2)
    for line, line_voice, gain in ((bass, pluck, 0.7), (chords, pad, 0.35)):
        if line:
            mixed += melody(line, seconds / len(_steps(line)), line_voice) * gain
    # What rings past the end sounds over the start, as it will when the loop comes round.
    samples = silence(seconds).samples
    for start in range(0, len(mixed.samples), len(samples)):
        _add(samples, mixed.samples[start : start + len(samples)], 0)
    return Sound(samples * repeat, MUSIC_LEVEL, loops=True)
