"""Gives a shape's bare faces their roughness, stripes, colours, shading and bone weights."""
import math
import random
from dataclasses import dataclass, replace

from . import maths
from .maths import dot, sub, unit
from .model import MATERIALS_WITH_OPACITY, Vertex
from .shapes import Face
from .values import Color

SHADOW_LOSS = (1.0, 0.95, 0.7)  # shade takes less blue than red, so shadows are cool
SHADE_FROM_HEIGHT = 0.7         # the rest comes from facing down


@dataclass(frozen=True)
class Style:
    """What a block hands down to the shapes in it."""
    color: Color = Color((0.8, 0.8, 0.8, 1, 0))
    material: str = "Lit"
    glow: bool = False
    smooth: bool = False
    alpha: float = 1
    shade: float = 0.3
    vary: float = 0.04
    soft: float = 0.2

    def amended(self, arguments):
        return replace(self, glow=arguments.flag("glow", self.glow), smooth=arguments.flag("smooth", self.smooth),
                       color=arguments.last_color(self.color), material=arguments.text("material", self.material),
                       alpha=arguments.number("alpha", self.alpha), shade=arguments.number("shade", self.shade),
                       vary=arguments.number("vary", self.vary), soft=arguments.positive("soft", self.soft))


def _roughened(faces, amount, seed):
    chance, moved = random.Random(seed), {}

    def move(point):
        key = tuple(round(value, 6) for value in point)
        if key not in moved:
            moved[key] = tuple(value + reach * chance.uniform(-1, 1) for value, reach in zip(point, amount))
        return moved[key]

    return [Face([move(face.points[0]), move(b), move(c)], face.color)
            for face in faces for b, c in zip(face.points[1:], face.points[2:])]


def _clipped(points, axis, level):
    """The part of a convex polygon that lies beyond `level` along the axis."""
    kept = []
    for a, b in zip(points, points[1:] + points[:1]):
        from_a, from_b = dot(a, axis) - level, dot(b, axis) - level
        if from_a >= 0:
            kept.append(a)
        if from_a * from_b < 0:
            kept.append(maths.lerp(a, b, from_a / (from_a - from_b)))
    return kept


def _striped(faces, color, axis, width):
    for face in faces:
        levels = [dot(point, axis) / width for point in face.points]
        for band in range(math.floor(min(levels)), math.floor(max(levels)) + 1):
            piece = _clipped(_clipped(face.points, axis, band * width), maths.times(axis, -1), -(band + 1) * width)
            yield Face(piece, color if band % 2 else face.color)


def _with_area(faces):
    for face in faces:
        points = list(dict.fromkeys(face.points))
        if len(points) > 2 and maths.polygon_normal(points) != maths.ZERO:
            yield Face(points, face.color)


def _fraction(measure, points):
    """A function that tells where a point lies between the least and the greatest measure of all the points."""
    measures = [measure(point) for point in points]
    low, extent = min(measures), max(measures) - min(measures)
    return lambda point: (measure(point) - low) / extent if extent > 1e-6 else 1


def _chain_weights(position, bones, softness):
    """Along a chain of bones, each takes over from the one before within `softness` around its own joint."""
    weights, rest = [], 1
    for bone, following in zip(bones, bones[1:]):
        joint = maths.position_of(following.matrix)
        passed = dot(sub(position, joint), unit(sub(joint, maths.position_of(bone.matrix))))
        share = maths.smoothstep(passed / softness + 0.5)
        weights.append((bone.name, rest * (1 - share)))
        rest *= share
    weights = sorted([*weights, (bones[-1].name, rest)], key=lambda pair: -pair[1])[:4]
    weights = [pair for pair in weights if pair[1] > 0.01]
    total = sum(weight for _, weight in weights)
    return tuple((name, weight / total) for name, weight in weights)


class Surface:
    """The options that every shape takes, and that are not handed down by blocks."""

    def __init__(self, arguments, seed):
        self.stands_on_base = arguments.flag("base")
        self.seed = arguments.number("seed", seed)
        self.jitter = arguments.size("jitter", None)
        self.far_color = arguments.color("to", None)
        self.is_radial = arguments.flag("outward")
        self.axis = unit(arguments.vector("along", (0, 1, 0)))
        self.stripes = arguments.color("stripes", None)
        self.band = arguments.positive("band", 0.4)

    def facets(self, faces, style, matrix, bones):
        faces = self._cut(faces)
        if not faces:
            return []
        if maths.is_mirrored(matrix):
            faces = [face.flipped() for face in faces]
        placed = {point: maths.point(matrix, point) for face in faces for point in face.points}
        weights = {point: _chain_weights(placed[point], bones, style.soft) if bones else () for point in placed}
        normals = [maths.polygon_normal([placed[point] for point in face.points]) for face in faces]
        rounded = {}
        for face, normal in zip(faces, normals) if style.smooth else ():
            for point in face.points:
                rounded[point] = maths.add(rounded.get(point, maths.ZERO), normal)

        gradient = _fraction((lambda p: math.hypot(*p)) if self.is_radial else (lambda p: dot(p, self.axis)), placed)
        height = _fraction(lambda point: placed[point][1], placed)
        chance, facets = random.Random(self.seed), []
        for face, flat_normal in zip(faces, normals):
            if flat_normal == maths.ZERO:
                continue
            brightness = 1 if style.smooth else 1 + style.vary * chance.uniform(-1, 1)
            facet = []
            for point in face.points:
                normal = unit(rounded[point]) if any(rounded.get(point, ())) else flat_normal
                color = face.color or style.color
                if self.far_color and not face.color:
                    color = maths.lerp(color, self.far_color, gradient(point))
                color = self._shaded(color, style, brightness, height(point), normal)
                facet.append(Vertex(placed[point], normal, color, weights[point]))
            facets.append(facet)
        return facets

    def _cut(self, faces):
        faces = list(_with_area(faces))
        if self.stands_on_base and faces:
            lowest = min(point[1] for face in faces for point in face.points)
            faces = [Face([(x, y - lowest, z) for x, y, z in face.points], face.color) for face in faces]
        if self.jitter:
            faces = _roughened(faces, self.jitter, self.seed)
        return list(_with_area(_striped(faces, self.stripes, self.axis, self.band))) if self.stripes else faces

    @staticmethod
    def _shaded(color, style, brightness, height, normal):
        glow = 1 if style.glow else color[4]
        if style.material in MATERIALS_WITH_OPACITY:
            return (*color[:3], color[3] * style.alpha, glow)
        shadow = SHADE_FROM_HEIGHT * (1 - height) + (1 - SHADE_FROM_HEIGHT) * max(-normal[1], 0)
        shadow *= style.shade * (1 - glow)
        return (*(value * brightness * (1 - shadow * loss) for value, loss in zip(color, SHADOW_LOSS)), 1, glow)
