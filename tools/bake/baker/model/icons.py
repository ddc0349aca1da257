"""Photographs a model: the camera, the studio light and the framing of icons and previews."""
import math
from dataclasses import dataclass, field

from . import maths
from .raster import Canvas, blend_add, blend_over

BLENDS = {"Transparent": blend_over, "Additive": blend_add}
KEY_LIGHT = maths.unit((-0.45, 0.6, -0.7))  # towards the light, as the camera sees it
AMBIENT = (0.72, 0.7, 0.76)
DIFFUSE = (0.5, 0.47, 0.37)
RIM = (0.16, 0.2, 0.26)
OUTLINE = (0.08, 0.06, 0.15, 1)
CAMERA_DISTANCE = 3.5  # in spans of the picture
MARGIN = 1.1


@dataclass
class Icon:
    """At yaw 0 the camera faces the model's front; a positive yaw walks round to its right side."""
    names: list = ()
    size: tuple = (128, 128)
    yaw: float = 30
    pitch: float = 15
    roll: float = 0
    focus: tuple = None  # with `span`, the height of the view there; both are fitted to the model if left out
    span: float = None
    outline: float = 1.5
    hidden: list = ()
    pose: dict = field(default_factory=dict)
    background: tuple = (0, 0, 0, 0)

    @classmethod
    def read(cls, arguments):
        icon = cls(arguments.text("name", bare=True).split(","),
                   tuple(max(int(side), 1) for side in arguments.size("size", cls.size, length=2)),
                   arguments.number("yaw", cls.yaw), arguments.number("pitch", cls.pitch),
                   arguments.number("roll", cls.roll), arguments.vector("focus", None),
                   arguments.positive("span", None), arguments.number("outline", cls.outline),
                   [name for name in arguments.text("hide", "").split(",") if name])
        if (icon.focus is None) != (icon.span is None):
            raise arguments.error("focus= and span= together")
        return icon


def _lit(color, normal, material):
    if material in BLENDS or material == "Unlit":
        return color[:4]
    diffuse, rim = max(maths.dot(normal, KEY_LIGHT), 0), (1 - min(abs(normal[2]), 1)) ** 3
    lit = [min(value * (ambient + light * diffuse) + edge * rim, 1)
           for value, ambient, light, edge in zip(color, AMBIENT, DIFFUSE, RIM)]
    return (*maths.lerp(lit, color[:3], color[4]), 1)


def _projection(icon, points):
    """A function from a point in the model to (x, y, depth) in the picture, and the camera's turn."""
    turn = maths.invert_rigid(maths.transform(euler=(icon.pitch, 180 + icon.yaw, icon.roll)))
    width, height = icon.size
    low, high = maths.bounds(points)
    focus, span = icon.focus or maths.centre([low, high]), icon.span or math.dist(low, high) or 1
    distance = span * CAMERA_DISTANCE

    def flatten(point):
        x, y, z = maths.direction(turn, maths.sub(point, focus))
        nearness = distance / max(distance + z, distance / 20)
        return x * nearness, y * nearness, -nearness

    middle, zoom = (0, 0), height / span
    if not icon.span:
        low, high = maths.bounds(map(flatten, points))
        middle = maths.centre([low, high])
        zoom = 1 / (MARGIN * max((high[0] - low[0]) / width, (high[1] - low[1]) / height, 1e-9))

    def project(point):
        x, y, depth = flatten(point)
        return width / 2 + (x - middle[0]) * zoom, height / 2 - (y - middle[1]) * zoom, depth

    return project, turn


def draw(model, icon, samples=None):
    canvas = Canvas(*icon.size, samples or (3 if max(icon.size) <= 160 else 2), icon.background)
    facets = list(model.posed_facets(icon.pose, icon.hidden))
    if not facets:
        return canvas.picture()
    points = {vertex.position for _, facet in facets for vertex in facet}
    project, turn = _projection(icon, points)
    projected = {point: project(point) for point in points}

    opaque, blended = [], []
    for material, facet in facets:
        for triangle in zip(facet[:1] * len(facet), facet[1:], facet[2:]):
            a, b, c = [projected[vertex.position] for vertex in triangle]
            if (b[0] - a[0]) * (c[1] - a[1]) > (c[0] - a[0]) * (b[1] - a[1]):
                corners = [(*place, *_lit(vertex.color, maths.direction(turn, vertex.normal), material))
                           for place, vertex in zip((a, b, c), triangle)]
                (blended if material in BLENDS else opaque).append((a[2] + b[2] + c[2], corners, material))
    for _, corners, _ in sorted(opaque):
        canvas.triangle(corners)
    if icon.outline:
        canvas.outline(OUTLINE, icon.outline)
    for _, corners, material in sorted(blended, reverse=True):
        canvas.triangle(corners, BLENDS[material])
    return canvas.picture()
