"""Reads a line of notes. A mistake is a ValueError that says what was expected."""
import re
from dataclasses import dataclass

SEMITONES = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7)}
ACCENTS = {"": 1, "!": 1.4, "?": 0.5}
LOWEST_ROOT = 52  # E3
CONCERT_A = 69


@dataclass
class Note:
    step: int
    steps: int
    keys: list  # semitones, with middle C at 60
    strength: float


def hertz(key):
    return 440 * 2 ** ((key - CONCERT_A) / 12)


def read_chord(symbol):
    match = re.fullmatch(r"([A-G])([#b]?)(m|sus|)", symbol)
    if not match:
        raise ValueError(f"expected a chord such as D, F#m or Asus, not '{symbol}'")
    root = LOWEST_ROOT + (SEMITONES[match[1]] + ACCIDENTALS[match[2]] - LOWEST_ROOT) % 12
    return [root + interval for interval in CHORD_SHAPES[match[3]]]


def read_key(word, chord):
    if word == "x":
        return CONCERT_A
    if word.isdigit() and chord:
        octave, tone = divmod(int(word) - 1, len(chord))
        return chord[tone] + 12 * octave
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", word)
    if not match:
        raise ValueError(f"expected a note such as C#4, x, - or . (or a chord's tone, with chords=), not '{word}'")
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def read_notes(bars, chords):
    """`bars` are lists of words, all of one length. With chords, there is one for each bar."""
    notes, step = [], 0
    for number, bar in enumerate(bars):
        if len(bar) != len(bars[0]):
            raise ValueError(f"expected {len(bars[0])} steps in bar {number + 1}, as in the first, not {len(bar)}")
        for word in bar:
            if word == "-":
                if not notes or notes[-1].step + notes[-1].steps != step:
                    raise ValueError(f"expected a note to hold before the - in bar {number + 1}")
                notes[-1].steps += 1
            elif word != ".":
                accent = word[-1] if word[-1] in ACCENTS else ""
                chord = chords[number] if chords else None
                keys = [read_key(name, chord) for name in word.removesuffix(accent).split("+")]
                notes.append(Note(step, 1, keys, ACCENTS[accent]))
            step += 1
    return notes
