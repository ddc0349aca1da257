"""Splits a recipe into statements, and reads their arguments."""
import re
from dataclasses import dataclass, field

from ..source import ContentError
from .values import Color, evaluate, is_number, is_vector

_COMMENT = re.compile(r"(^|\s)#(?![0-9a-fA-F]{6})(\D.*|$)")
_PIECE = re.compile(r'"[^"]*"|\s+|[()\[\]{}]|[^\s"()\[\]{}]+|"')
_OPTION = re.compile(r"([A-Za-z_]\w*)=(?!=)(.+)")
_REQUIRED = object()


@dataclass
class Statement:
    """`keyword word word option=word`, and the statements indented below it."""
    file: str
    line: int
    keyword: str
    words: list
    options: dict
    block: list = field(default_factory=list)

    def error(self, expectation):
        return ContentError(self.file, self.line, f"{self.keyword}: expected {expectation}")


def _split(text):
    """The words of a line; spaces inside brackets and quotes do not part them. None while a bracket is open."""
    words, depth = [""], 0
    for piece in _PIECE.findall(text):
        depth += (piece in "([{") - (piece in ")]}")
        if piece.isspace() and depth <= 0:
            words.append("")
        else:
            words[-1] += piece
    return [word for word in words if word] if depth <= 0 else None


def _lines(file, text):
    """(line number, indentation, words). An open bracket or a final backslash continues a line."""
    start, pending = 0, ""
    for number, line in enumerate(text.expandtabs(4).splitlines(), 1):
        start = start if pending else number
        pending += _COMMENT.sub("", line).rstrip()
        words = None if pending.endswith("\\") else _split(pending)
        if words is None:
            pending = pending.removesuffix("\\") + " "
            continue
        if words:
            yield start, len(pending) - len(pending.lstrip()), words
        pending = ""
    if pending:
        raise ContentError(file, start, "expected a closing bracket or the rest of this line")


def parse(file, text):
    top = []
    levels = [(0, top)]
    for number, indentation, (keyword, *words) in _lines(file, text):
        if indentation > levels[-1][0] and levels[-1][1]:
            levels.append((indentation, levels[-1][1][-1].block))
        while indentation < levels[-1][0]:
            levels.pop()
        if indentation != levels[-1][0]:
            raise ContentError(file, number, "expected the same indentation as an earlier line")
        statement = Statement(file, number, keyword, [], {})
        for word in words:
            if not (option := _OPTION.fullmatch(word)):
                statement.words.append(word)
            elif option[1] in statement.options:
                raise statement.error(f"{option[1]}= only once")
            else:
                statement.options[option[1]] = option[2]
        levels[-1][1].append(statement)
    return top


class Arguments:
    """A statement with the variables it sees. Reading an argument uses it up; `finish` complains about the rest.

    Each reader takes an option's name. With `bare`, the next plain word stands in for a missing option.
    """

    def __init__(self, statement, variables):
        self.statement = statement
        self.variables = variables
        self.words = list(statement.words)
        self.options = dict(statement.options)
        self.error = statement.error
        self._known = []

    def evaluate(self, word):
        try:
            return evaluate(word, self.variables)
        except NameError as problem:
            raise self.error(f"a known variable, colour or function, found '{problem.name}'") from None
        except (SyntaxError, ArithmeticError, TypeError, ValueError, LookupError, AttributeError) as problem:
            raise self.error(f"a value, found '{word}' ({problem.args[0]})") from None

    def interpolate(self, word):
        def show(match):
            value = self.evaluate(match[1])
            return f"{value:g}" if is_number(value) else str(value)
        return re.sub(r"\{([^}]*)\}", show, word).strip('"')

    def word(self, name, bare=False, required=False):
        self._known.append(name)
        if name in self.options:
            return self.options.pop(name)
        if bare and self.words:
            return self.words.pop(0)
        if required:
            raise self.error(f"its {name}")
        return None

    def text(self, name, default=_REQUIRED, bare=False):
        word = self.word(name, bare, default is _REQUIRED)
        return default if word is None else self.interpolate(word)

    def choice(self, name, choices, default, bare=False):
        text = self.text(name, default, bare)
        if text != default and text not in choices:
            raise self.error(f"one of {', '.join(choices)} as {name}, found '{text}'")
        return text

    def flag(self, name, default=False):
        if name in self.words:
            self.words.remove(name)
            return True
        word = self.word(name)
        return default if word is None else bool(self.evaluate(word))

    def number(self, name, default=_REQUIRED, bare=False):
        return self._value(name, default, bare, is_number, "a number")

    def positive(self, name, default=_REQUIRED, bare=False):
        return self._value(name, default, bare, lambda value: is_number(value) and value > 0, "a number above 0")

    def count(self, name, default=_REQUIRED, bare=False, least=1):
        return int(self._value(name, default, bare, lambda value: is_number(value) and value >= least,
                               f"a count of at least {least}"))

    def vector(self, name, default=_REQUIRED, bare=False, length=3):
        return self._value(name, default, bare, lambda value: is_vector(value, length), f"{length} numbers")

    def size(self, name, default=_REQUIRED, bare=False, length=3):
        """A vector for which one number may stand."""
        value = self._value(name, default, bare, lambda value: is_number(value) or is_vector(value, length),
                            f"1 or {length} numbers")
        return (value,) * length if is_number(value) else value

    def color(self, name, default=_REQUIRED):
        return self._value(name, default, False, lambda value: isinstance(value, Color), "a colour")

    def last_color(self, default):
        """The colour that ends the plain words, or is given as color=."""
        if self.words and isinstance(color := self.evaluate(self.words[-1]), Color):
            self.words.pop()
            return color
        return self.color("color", default)

    def values(self):
        """All remaining plain words, with lists spread out."""
        values = [self.evaluate(word) for word in self.words]
        self.words = []
        return [item for value in values for item in (value if isinstance(value, (list, range)) else [value])]

    def finish(self, takes_block=False):
        if self.words:
            raise self.error(f"nothing more, found '{self.words[0]}'")
        if self.options:
            raise self.error(f"one of {', '.join(sorted(set(self._known)))}, found '{next(iter(self.options))}='")
        if self.statement.block and not takes_block:
            raise self.error("no indented lines below it")

    def _value(self, name, default, bare, is_valid, expectation):
        word = self.word(name, bare, default is _REQUIRED)
        if word is None:
            return default
        value = self.evaluate(word)
        if not is_valid(value):
            raise self.error(f"{expectation} as {name}, found '{word}'")
        return value
