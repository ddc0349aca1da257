"""Reads a recipe line by line and paints its pictures."""
import random
import re

from ..model.raster import Picture
from ..source import ContentError
from .panel import Panel
from .strokes import STROKES

HEX_COLOR = re.compile(r"#[0-9a-fA-F]{6}")


class Recipe:
    def __init__(self, source):
        self.source = source
        self.pictures = {}
        self._colors = {}
        self._picture = self._panel = None
        self._random = random.Random(str(source.path))
        self._read(source.file, source.text)
        self._finish_panel()

    def _read(self, file, text):
        for number, line in enumerate(text.splitlines(), 1):
            words = line.split("//")[0].split()
            try:
                if words:
                    self._run(*words)
            except (ArithmeticError, TypeError, ValueError) as error:
                raise ContentError(file, number, f"cannot paint '{line.strip()}': {error}") from None

    def _run(self, command, *words):
        if command == "include":
            self._include(*words)
        elif command == "colors":
            self._colors.update((name, self._value(value)) for name, value in (word.split("=") for word in words))
        elif command == "picture":
            self._begin_picture(*words)
        elif command == "panel":
            self._begin_panel(*map(float, words))
        elif command in STROKES:
            self._stroke(STROKES[command], words)
        else:
            raise ValueError(f"expected include, colors, picture, panel or one of {', '.join(STROKES)}")

    def _include(self, name):
        path = self.source.path.parent / f"{name}.strokes"
        text = self.source.read(path)
        if text is None:
            raise ValueError(f"there is no {path}")
        self._read(path, text)

    def _begin_picture(self, name, width, height):
        self._finish_panel()
        self._picture = self.pictures[name] = Picture(int(width), int(height), (0, 0, 0, 255))

    def _begin_panel(self, left, width, across, along):
        if not self._picture or not 0 <= left < left + width <= self._picture.width:
            raise ValueError("a panel must lie inside a picture")
        self._finish_panel()
        self._panel = Panel(int(left), int(width), len(self._picture.rows), across, along)

    def _finish_panel(self):
        if self._panel:
            self._panel.paste_into(self._picture)
        self._panel = None

    def _stroke(self, stroke, words):
        panel = self._panel
        if not panel:
            raise ValueError("expected a panel first")
        every = next((float(word.removeprefix("every=")) for word in words if word.startswith("every=")), panel.along)
        sides = (False, True) if "mirror" in words else (False,)
        panel.placements = [(side, copy * every) for side in sides for copy in range(round(panel.along / every))]
        stroke(panel, self._random, *(self._value(word) for word in words if word != "mirror" and "=" not in word))

    def _value(self, word):
        """A number, or a colour: "#rrggbb" or a name, optionally with "/opacity"."""
        name, _, opacity = word.partition("/")
        if HEX_COLOR.fullmatch(name):
            channels = tuple(byte / 255 for byte in bytes.fromhex(name[1:]))
        elif name in self._colors:
            channels = self._colors[name][:3]
        else:
            return float(word)
        return channels + (float(opacity or 1),)
