"""Lays a sound's notes out in time and finishes the mix. An effect is mono; a tune is stereo and loops."""
import functools
import io
import wave
from array import array
from math import sqrt, tanh
from operator import add

from .score import hertz
from .synth import RATE, filtered, render_layer, samples_in

ECHO_STEPS = 3
ECHO_COUNT = 2
ROOM_SECONDS = 1.0  # for the room to fall by 60 dB
ROOM_WALLS = ((0.0297, 0.0371, 0.0411, 0.0437), (0.0313, 0.0359, 0.0427, 0.0461))  # delays of each channel
ROOM_DIFFUSERS = (0.005, 0.0017)
SILENCE = 0.003  # of the peak
FADE_SECONDS = 0.01


def mix_into(track, signal, start=0, gain=1):
    end = start + len(signal)
    track += [0] * (end - len(track))
    track[start:end] = [old + new * gain for old, new in zip(track[start:end], signal)]


@functools.lru_cache(maxsize=256)
def render_note(layers, keys, length):
    signal = []
    for key in keys:
        for layer in layers:
            mix_into(signal, render_layer(layer, hertz(key), length), samples_in(layer.at))
    return signal


def lay_out(part, channels):
    for note in part.notes:
        keys = tuple(key + part.shift for key in note.keys)
        signal = render_note(part.layers, keys, note.steps * part.step * part.hold)
        for echo in range(1 + ECHO_COUNT * bool(part.echo)):
            start = samples_in(part.at + (note.step + echo * ECHO_STEPS) * part.step)
            gain = part.gain * note.strength * part.echo ** echo
            pan = 0.8 * (-1) ** echo if echo else part.pan
            shares = (sqrt(1 - pan), sqrt(1 + pan)) if len(channels) == 2 else (1,)
            for channel, share in zip(channels, shares):
                mix_into(channel, signal, start, gain * share)


def fed_back(signal, delay, gain):
    """Adds the result to itself `delay` samples later, one delay's worth at a time."""
    result = signal[:delay]
    for start in range(delay, len(signal), delay):
        result += [new + gain * old for new, old in zip(signal[start:start + delay], result[start - delay:start])]
    return result


def add_room(channel, amount, walls):
    # Bass would boom in the room and hiss would ring.
    sent = filtered(channel, "bandpass", (1200,), resonance=0.35) + [0] * samples_in(ROOM_SECONDS)
    room = [0] * len(sent)
    for seconds in walls:
        delay = samples_in(seconds)
        room[delay:] = map(add, room[delay:], fed_back(sent, delay, 0.001 ** (seconds / ROOM_SECONDS)))
    for seconds in ROOM_DIFFUSERS:
        delay = samples_in(seconds)
        fed = fed_back(room, delay, 0.7)
        room = [late - 0.7 * now for now, late in zip(fed, [0] * delay + fed)]
    mix_into(channel, room, gain=amount / len(walls))


def looped(channel, length):
    """What rings on past the end is heard at the start, so the seam is a place like any other."""
    loop = [0] * length
    for start in range(0, len(channel), length):
        mix_into(loop, channel[start:start + length])
    return loop


def trimmed(channel):
    floor = SILENCE * max(map(abs, channel))
    end = next(i for i in range(len(channel), 0, -1) if abs(channel[i - 1]) >= floor)
    fade = min(samples_in(FADE_SECONDS), end)
    return channel[:end - fade] + [sample * (fade - 1 - i) / fade for i, sample in enumerate(channel[end - fade:end])]


def scaled_to(channels, peak):
    gain = peak / (max(max(map(abs, channel)) for channel in channels) or 1)
    return [[sample * gain for sample in channel] for channel in channels]


def render(sound):
    """A list of samples for each channel, whose peak is the sound's level."""
    channels = [[], []] if sound.tempo else [[]]
    for part in sound.parts:
        lay_out(part, channels)
    if sound.room:
        for channel, walls in zip(channels, ROOM_WALLS):
            add_room(channel, sound.room, walls)
    if sound.tempo:
        channels = [looped(channel, samples_in(sound.bars * sound.bar_seconds)) for channel in channels]
    else:
        channels = list(map(trimmed, channels))
    if sound.squeeze:
        channels = [list(map(tanh, channel)) for channel in scaled_to(channels, sound.squeeze)]
    return scaled_to(channels, sound.level)


def encode_wav(channels):
    samples = array("h", [round(sample * 32767) for frame in zip(*channels) for sample in frame])
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        file.writeframesraw(samples)
    return data.getvalue()
