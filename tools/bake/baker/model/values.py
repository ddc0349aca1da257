"""The expressions of a recipe: numbers, vectors, colours, texts and lists, in a small subset of Python's syntax."""
import ast
import functools
import math
import operator
import re

from . import maths


def _by_component(operation):
    def apply(vector, other):
        others = other if isinstance(other, tuple) else (other,) * len(vector)
        return Vector(operation(a, b) for a, b in zip(vector, others, strict=True))
    return apply


class Vector(tuple):
    __add__ = __radd__ = _by_component(operator.add)
    __mul__ = __rmul__ = _by_component(operator.mul)
    __sub__ = _by_component(operator.sub)
    __truediv__ = _by_component(operator.truediv)
    x, y, z = (property(operator.itemgetter(axis)) for axis in range(3))

    def __neg__(self):
        return self * -1


class Color(tuple):
    """Red, green, blue, opacity and glow, each from 0 to 1."""

    def __mul__(self, factor):
        return Color((*maths.times(self, factor), *self[3:]))

    __rmul__ = __mul__


def hex_color(digits):
    return Color((*(byte / 255 for byte in bytes.fromhex(digits.ljust(8, "f"))), 0))


def mix(a, b, t=0.5):
    return type(a)(maths.lerp(a, b, t)) if isinstance(a, tuple) else a + (b - a) * t


def _in_degrees(function):
    return lambda angle: function(math.radians(angle))


FUNCTIONS = {
    "__builtins__": {}, "_vector": Vector, "_color": hex_color,
    "sin": _in_degrees(math.sin), "cos": _in_degrees(math.cos), "tan": _in_degrees(math.tan),
    "acos": lambda value: math.degrees(math.acos(maths.clamp(value, -1, 1))),
    "atan2": lambda y, x: math.degrees(math.atan2(y, x)),
    "sqrt": math.sqrt, "hypot": math.hypot, "floor": math.floor, "clamp": maths.clamp,
    "abs": abs, "min": min, "max": max, "round": round, "len": len, "range": range,
    "mix": mix,
    "pick": lambda number, *choices: choices[(int(number) - 1) % len(choices)],
    "rgb": lambda red, green, blue: Color((red, green, blue, 1, 0)),
    "fade": lambda color, opacity: Color((*color[:3], opacity, color[4])),
    "glowing": lambda color: Color((*color[:4], 1)),
    "pale": lambda color, amount=0.4: mix(color, Color((1, 1, 1, *color[3:])), amount),
    "dull": lambda color, amount=0.4: mix(color, Color((*[sum(color[:3]) / 3] * 3, *color[3:])), amount),
}

_ALLOWED = (ast.Expression, ast.Constant, ast.Name, ast.Tuple, ast.List, ast.BinOp, ast.UnaryOp, ast.BoolOp,
            ast.Compare, ast.IfExp, ast.Call, ast.Subscript, ast.Slice, ast.ListComp, ast.comprehension,
            ast.operator, ast.unaryop, ast.boolop, ast.cmpop, ast.expr_context)
_HEX_COLOR = re.compile(r"#([0-9a-fA-F]{8}|[0-9a-fA-F]{6})\b")
_NUMBERS = re.compile(r"-?(\d+\.?\d*|\.\d+)(,-?(\d+\.?\d*|\.\d+))*")


class _Restrict(ast.NodeTransformer):
    """Lets only arithmetic through, and makes a vector of every tuple."""

    def generic_visit(self, node):
        if not isinstance(node, _ALLOWED) and not (isinstance(node, ast.Attribute) and node.attr in ("x", "y", "z")):
            raise SyntaxError("this is not arithmetic")
        node = super().generic_visit(node)
        if isinstance(node, ast.Tuple) and isinstance(node.ctx, ast.Load):
            return ast.Call(ast.Name("_vector", ast.Load()), [node], [])
        return node


@functools.cache
def _compiled(text):
    """A function of the variables. Most words are plain numbers, which are spared the compiler."""
    if _NUMBERS.fullmatch(text):
        numbers = [float(word) if "." in word else int(word) for word in text.split(",")]
        constant = Vector(numbers) if len(numbers) > 1 else numbers[0]
        return lambda _: constant
    tree = _Restrict().visit(ast.parse(_HEX_COLOR.sub(r'_color("\1")', text), mode="eval"))
    return functools.partial(eval, compile(ast.fix_missing_locations(tree), "recipe", "eval"))


def evaluate(text, variables):
    return _compiled(text)(variables)


def is_number(value):
    return isinstance(value, (int, float)) and math.isfinite(value)


def is_vector(value, *lengths):
    return isinstance(value, Vector) and len(value) in lengths and all(map(is_number, value))
