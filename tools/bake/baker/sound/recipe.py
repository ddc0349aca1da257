"""Reads a recipe into sounds, each a list of parts: an instrument and the notes it plays."""
import dataclasses
from dataclasses import dataclass, field
from itertools import cycle, islice

from ..source import ContentError
from .score import CONCERT_A, Note, read_chord, read_notes
from .synth import WAVES, Glide, Layer

BEATS_PER_BAR = 4


@dataclass
class Part:
    layers: tuple
    notes: list
    at: float = 0
    step: float = 0.1
    gain: float = 1
    pan: float = 0
    shift: float = 0
    hold: float = 1
    echo: float = 0
    repeat: int = 1
    chords: str = ""


@dataclass
class Sound:
    name: str
    parts: list = field(default_factory=list)
    level: float = 0.5
    room: float = 0
    squeeze: float = 0
    tempo: float = 0
    bars: int = 0

    @property
    def bar_seconds(self):
        return BEATS_PER_BAR * 60 / self.tempo


def read_value(kind, text):
    if kind is not Glide:
        return kind(text)
    points = tuple(map(float, text.split(">")))
    if min(points) <= 0:
        raise ValueError
    return points


def read_settings(record, words):
    """The `name=value` words as keyword arguments for one of the records above."""
    kinds = {item.name: item.type for item in dataclasses.fields(record) if item.default is not dataclasses.MISSING}
    settings = {}
    for word in words:
        name, _, text = word.partition("=")
        if name not in kinds:
            raise ValueError(f"expected one of {', '.join(kinds)}, not '{name}'")
        try:
            settings[name] = read_value(kinds[name], text)
        except ValueError:
            wanted = "positive numbers, as in 800>200" if kinds[name] is Glide else "a number"
            raise ValueError(f"expected {name} to be {wanted}, not '{text}'") from None
    return settings


def statements(text):
    """(line number, words). A line that starts with | continues the one before."""
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        words = line.partition("//")[0].split()
        if found and words[:1] == ["|"]:
            found[-1][1].extend(words)
        elif words:
            found.append((number, words))
    return found


def look_up(table, kind, name):
    if name not in table:
        raise ValueError(f"expected the name of {kind} defined above, not '{name}'")
    return table[name]


class Reader:
    def __init__(self, source):
        self.source = source
        self.instruments = {}
        self.phrases = {}
        self.sounds = {}
        self.current = None  # the Sound, or the instrument's list of layers, that lines add to

    def read(self, file, text):
        commands = {"include": self.include, "instrument": self.instrument, "phrase": self.phrase,
                    "sound": self.sound, "play": self.play}
        for line, (command, *words) in statements(text):
            try:
                if command in WAVES:
                    self.layer(Layer(command, **read_settings(Layer, words)))
                elif command in commands and words:
                    commands[command](words[0], words[1:])
                else:
                    raise ValueError(f"expected {', '.join(commands)} with a name, or one of {', '.join(WAVES)}")
            except ValueError as error:
                raise ContentError(file, line, str(error)) from None

    def include(self, path, _):
        text = self.source.read(path)
        if text is None:
            raise ValueError(f"expected a content file, not '{path}'")
        self.read(path, text)

    def instrument(self, name, _):
        self.current = self.instruments[name] = []

    def phrase(self, name, words):
        self.phrases[name] = self.expand(words)

    def sound(self, name, words):
        if name in self.sounds:
            raise ValueError(f"expected a new name, but {name} is defined above")
        sound = self.current = self.sounds[name] = Sound(name, **read_settings(Sound, words))
        if not 0 < sound.level < 1 or bool(sound.tempo) != bool(sound.bars):
            raise ValueError("expected a level between 0 and 1, and tempo and bars only together")

    def layer(self, layer):
        if isinstance(self.current, list):
            self.current.append(layer)
        elif self.current and layer.length:
            self.current.parts.append(Part((layer,), [Note(0, 1, [CONCERT_A], 1)]))
        else:
            raise ValueError("expected this layer in an instrument, or in a sound and with a length")

    def play(self, instrument, words):
        if not isinstance(self.current, Sound) or ":" not in words[:-1]:
            raise ValueError("expected 'play INSTRUMENT settings : notes' inside a sound")
        colon = words.index(":")
        layers = tuple(look_up(self.instruments, "an instrument", instrument))
        part = Part(layers, [], **read_settings(Part, words[:colon]))

        bars = [bar.split() for bar in " ".join(self.expand(words[colon + 1:])).split("|") if bar.strip()]
        symbols = look_up(self.phrases, "a phrase", part.chords) if part.chords else []
        chords = [read_chord(symbol) for symbol in symbols if symbol != "|"] * part.repeat
        part.notes = read_notes(list(islice(cycle(bars), len(chords) or len(bars) * part.repeat)), chords)
        if self.current.tempo:
            part.at *= self.current.bar_seconds
            part.step = self.current.bar_seconds / len(bars[0])
        self.current.parts.append(part)

    def expand(self, words):
        return [item for word in words
                for item in (look_up(self.phrases, "a phrase", word[1:]) if word.startswith("$") else [word])]


def read_sounds(source):
    reader = Reader(source)
    reader.read(source.file, source.text)
    for sound in reader.sounds.values():
        if not any(part.layers and part.notes for part in sound.parts):
            raise ContentError(source.file, 1, f"expected something to hear in {sound.name}")
    return list(reader.sounds.values())
