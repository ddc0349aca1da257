"""Renders one layer, an oscillator with its envelope and filters, to a list of samples.

Whole signals go through one comprehension at a time, which is what keeps plain Python fast enough.
"""
import functools
import math
import random
from dataclasses import dataclass
from itertools import accumulate
from math import exp, sin, tanh, tau
from operator import mul

RATE = 32000
TABLE_SIZE = 4096
MAX_HARMONICS = 48

# Wave -> the strength of its n-th harmonic.
HARMONICS = {
    "sine": lambda n: n == 1,
    "triangle": lambda n: n % 2 * (-1) ** (n // 2) * 0.8 / n ** 2,
    "saw": lambda n: 0.6 / n,
    "square": lambda n: n % 2 / n,
    "pulse": lambda n: sin(n * tau / 8) / n,
}
WAVES = (*HARMONICS, "noise")

Glide = tuple  # values passed through at even intervals


@dataclass(frozen=True)
class Layer:
    wave: str
    at: float = 0
    length: float = 0
    gain: float = 1
    hz: Glide = ()
    ratio: Glide = (1,)
    glide: float = 0
    attack: float = 0.002
    decay: float = 0
    sustain: float = 0
    release: float = 0.03
    fm: float = 0
    depth: Glide = (1,)
    vibrato: float = 0
    tremolo: float = 0
    rate: float = 6
    lowpass: Glide = ()
    highpass: Glide = ()
    bandpass: Glide = ()
    resonance: float = 0.8
    drive: float = 0


def samples_in(seconds):
    return round(seconds * RATE)


@functools.cache
def wave_table(wave, harmonic_count):
    strengths = [(n, strength) for n in range(1, harmonic_count + 1) if (strength := HARMONICS[wave](n))]
    return [sum(strength * sin(tau * n * i / TABLE_SIZE) for n, strength in strengths) for i in range(TABLE_SIZE)]


def sweep(points, span, count):
    """`count` values that pass through the points geometrically within `span` samples, then stay."""
    values = []
    leg = max(span // max(len(points) - 1, 1), 1)
    for start, end in zip(points, points[1:]):
        values += accumulate([(end / start) ** (1 / leg)] * (leg - 1), mul, initial=start)
    return (values + [points[-1]] * (count - len(values)))[:count]


def wobble(rate, count):
    step = tau * rate / RATE
    return (sin(step * i) for i in range(count))


def oscillate(layer, pitch, span, count):
    if layer.wave == "noise":
        draw = random.Random(count).random
        return [draw() * 2 - 1 for _ in range(count)]

    points = layer.hz or [pitch * ratio for ratio in layer.ratio]
    steps = sweep([hz / RATE for hz in points], span, count)
    if layer.vibrato:
        reach = 2 ** (layer.vibrato / 12) - 1
        steps = [step * (1 + reach * swing) for step, swing in zip(steps, wobble(layer.rate, count))]
    cycles = accumulate(steps)
    if layer.fm:
        speed, depths = tau * layer.fm, sweep([depth / tau for depth in layer.depth], span, count)
        cycles = [cycle + depth * sin(speed * cycle) for cycle, depth in zip(cycles, depths)]

    # Only the harmonics that the sample rate can hold, so that high notes stay clean.
    table = wave_table(layer.wave, max(1, min(MAX_HARMONICS, int(RATE * 0.45 / max(points)))))
    return [table[int(cycle * TABLE_SIZE) % TABLE_SIZE] for cycle in cycles]


def filtered(signal, kind, points, span=1, resonance=0.8):
    """A state-variable filter that is stable at any cutoff. `kind` is lowpass, highpass or bandpass."""
    damping = 1 / resonance
    dry, of_band, of_low = {"lowpass": (0, 0, 1), "highpass": (1, -damping, -1), "bandpass": (0, damping, 0)}[kind]
    cutoffs = sweep([math.tan(math.pi * min(hz / RATE, 0.45)) for hz in points], span, len(signal))
    band_state = low_state = 0
    result = []
    for sample, g in zip(signal, cutoffs):
        band = (band_state + g * (sample - low_state)) / (1 + g * (g + damping))
        low = low_state + g * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        result.append(dry * sample + of_band * band + of_low * low)
    return result


def envelope(layer, count):
    if layer.decay:
        fading, fall = layer.gain * (1 - layer.sustain), -1 / (layer.decay * RATE)
        levels = [layer.gain * layer.sustain + fading * exp(fall * i) for i in range(count)]
    else:
        levels = [layer.gain] * count
    attack, release = samples_in(layer.attack), samples_in(layer.release)
    for i in range(min(attack, count)):
        levels[i] *= i / attack
    for i in range(min(release, count)):
        levels[-1 - i] *= (i / release) ** 2
    if layer.tremolo:
        dip = layer.tremolo / 2
        levels = [level * (1 - dip + dip * swing) for level, swing in zip(levels, wobble(layer.rate, count))]
    return levels


def render_layer(layer, pitch, length):
    """`pitch` in hertz and `length` in seconds are the note's; the layer may state its own."""
    length = layer.length or length
    count = samples_in(length + layer.release)
    span = samples_in(layer.glide or length)
    signal = oscillate(layer, pitch, span, count)
    if layer.drive:
        signal = [tanh(sample * layer.drive) for sample in signal]
    for kind in ("lowpass", "highpass", "bandpass"):
        if points := getattr(layer, kind):
            signal = filtered(signal, kind, points, span, layer.resonance)
    return list(map(mul, signal, envelope(layer, count)))
