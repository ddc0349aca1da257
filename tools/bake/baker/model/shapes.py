"""The shapes of the language. Each reads its own arguments and returns convex faces, clockwise from outside."""
import itertools
import math
from typing import NamedTuple

from . import maths
from .maths import add, cross, dot, sub, times, unit
from .values import Color, is_vector

SHAPES = {}


class Face(NamedTuple):
    points: list
    color: Color = None  # None: the shape's colour

    def flipped(self):
        return Face(self.points[::-1], self.color)


def shape(function):
    SHAPES[function.__name__] = function
    return function


def _points(arguments, least, lengths, form):
    """The listed points, and for each the colour that was last named before it."""
    points, colors, color = [], [], None
    for value in arguments.values():
        if isinstance(value, Color):
            color = value
        elif is_vector(value, *lengths):
            points.append(tuple(value))
            colors.append(color)
        else:
            raise arguments.error(f"points of the form {form}, found {value}")
    if len(points) < least:
        raise arguments.error(f"at least {least} points of the form {form}")
    return points, colors


def _around(items):
    return zip(items, [*items[1:], items[0]])


def _skin(rings, colors=None, capped=True, closed=True):
    """Joins each ring to the next. A band has the colour of the ring it leads to."""
    colors = colors or [None] * len(rings)
    faces = []
    for lower, upper, color in zip(rings, rings[1:], colors[1:]):
        columns = list(zip(lower, upper))
        for (a, d), (b, c) in _around(columns) if closed else itertools.pairwise(columns):
            faces.append(Face([a, b, c, d], color))
    if capped:
        faces += [Face(rings[0][::-1], colors[0]), Face(rings[-1], colors[-1])]
    return faces


def _two_sided(faces):
    return faces + [face.flipped() for face in faces]


def _revolve(arguments, sections, colors=None, sides=8, capped=True):
    """Sections are (y, x radius, z radius, z, x). A flat side faces forward; a partial arc is centred on +z."""
    sides = arguments.count("sides", sides, least=2)
    arc = arguments.positive("arc", 360)
    is_open, is_whole = arguments.flag("open"), arc >= 360
    angles = [math.radians(360 * (i + 0.5) / sides) for i in range(sides)] if is_whole else [
        math.radians(arc * (i / sides - 0.5)) for i in range(sides + 1)]
    rings = [[(x + rx * math.sin(angle), y, z + rz * math.cos(angle)) for angle in angles]
             for y, rx, rz, z, x in sections]
    faces = _skin(rings, colors, capped and is_whole and not is_open, is_whole)
    return faces if is_whole and not is_open else _two_sided(faces)


def _turn(arguments, profile, colors=None, sides=8):
    return _revolve(arguments, [(y, r, r, 0, 0) for r, y in profile], colors, sides, profile[0] != profile[-1])


def _stretched(faces, size):
    return [Face([(x * size[0], y * size[1], z * size[2]) for x, y, z in face.points], face.color) for face in faces]


def _signed_area(outline):
    return sum(a[0] * b[1] - a[1] * b[0] for a, b in _around(outline))


@shape
def lathe(arguments):
    profile, colors = _points(arguments, 2, (2,), "radius,y")
    faces = _turn(arguments, profile, colors)
    is_downward = _signed_area([(0, profile[0][1]), *profile, (0, profile[-1][1])]) < 0
    return [face.flipped() for face in faces] if is_downward else faces


@shape
def loft(arguments):
    sections, colors = _points(arguments, 2, (3, 4, 5), "y,xRadius,zRadius[,z[,x]]")
    faces = _revolve(arguments, [(*section, 0, 0)[:5] for section in sections], colors)
    return [face.flipped() for face in faces] if sections[0][0] > sections[-1][0] else faces


@shape
def cylinder(arguments):
    radius, half = arguments.number("radius", bare=True), arguments.positive("height", bare=True) / 2
    top, bevel = arguments.number("top", radius), arguments.number("bevel", 0)
    return _turn(arguments, [(radius - bevel, -half), (radius, bevel - half), (top, half - bevel), (top - bevel, half)])


@shape
def cone(arguments):
    return _turn(arguments, [(arguments.positive("radius", bare=True), 0),
                             (0, arguments.positive("height", bare=True))], sides=6)


def _globe(arguments, lowest, rings, sides):
    size, rings = arguments.size("radius", bare=True), arguments.count("rings", rings)
    latitudes = [math.radians(lowest + (90 - lowest) * i / rings) for i in range(rings + 1)]
    return _stretched(_turn(arguments, [(round(math.cos(a), 9), math.sin(a)) for a in latitudes], sides=sides), size)


@shape
def sphere(arguments):
    return _globe(arguments, -90, 5, 8)


@shape
def dome(arguments):
    return _globe(arguments, 0, 3, 8)


@shape
def gem(arguments):
    radius = arguments.positive("radius", bare=True)
    half = arguments.positive("height", radius * 2.6, bare=True) / 2
    waist = arguments.number("waist", 0) * half
    return _turn(arguments, [(0, -half), (radius, -waist), (radius, waist), (0, half)], sides=6)


@shape
def torus(arguments):
    radius, thickness = arguments.positive("radius", bare=True), arguments.size("thickness", bare=True, length=2)
    rings = arguments.count("rings", 4, least=3)
    profile = [(radius + thickness[0] * math.cos(math.tau * i / rings), thickness[1] * math.sin(math.tau * i / rings))
               for i in range(rings)]
    return _turn(arguments, profile + profile[:1], sides=12)


def _outward(polygons):
    """Faces of a convex body around the origin, whichever way round each was listed."""
    return [Face(points if dot(maths.polygon_normal(points), maths.centre(points)) > 0 else points[::-1])
            for points in polygons]


@shape
def rock(arguments):
    size, detail = arguments.size("radius", bare=True), arguments.count("detail", 0, least=0)
    golden = (1 + math.sqrt(5)) / 2
    corners = [unit(((0, a, b) * 2)[shift:shift + 3])
               for a in (-1, 1) for b in (-golden, golden) for shift in range(3)]
    triangles = [three for three in itertools.combinations(corners, 3)
                 if all(dot(a, b) > 0.4 for a, b in _around(three))]
    for _ in range(detail):
        halved = [(a, b, c, unit(add(a, b)), unit(add(b, c)), unit(add(c, a))) for a, b, c in triangles]
        triangles = [triangle for a, b, c, ab, bc, ca in halved
                     for triangle in ((a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca))]
    return _stretched(_outward(triangles), size)


@shape
def box(arguments):
    half = times(arguments.size("size", bare=True), 0.5)
    bevel = min(arguments.number("bevel", 0), min(half) * 0.98)
    taper, shear = arguments.size("taper", (1, 1), length=2), arguments.vector("shear", (0, 0), length=2)
    if min(half) <= 0:
        raise arguments.error("a size above 0 on every axis")

    def corner(signs, axis):
        return tuple(sign * (half[i] - (0 if i == axis else bevel)) for i, sign in enumerate(signs))

    def deform(x, y, z):
        up = y / half[1] / 2 + 0.5
        return x * (1 + (taper[0] - 1) * up) + shear[0] * up, y, z * (1 + (taper[1] - 1) * up) + shear[1] * up

    square = ((-1, -1), (-1, 1), (1, 1), (1, -1))
    chamfer = ((-1, 1), (1, 1), (1, 2), (-1, 2))  # which end of an edge, and which of the two faces that meet there
    polygons = []
    for axis in range(3):
        def signs(along, u, v):
            return ((along, u, v) * 2)[3 - axis:6 - axis]
        polygons += [[corner(signs(side, u, v), axis) for u, v in square] for side in (-1, 1)]
        if bevel:
            polygons += [[corner(signs(end, u, v), (axis + turn) % 3) for end, turn in chamfer] for u, v in square]
    if bevel:
        polygons += [[corner(octant, axis) for axis in range(3)] for octant in itertools.product((-1, 1), repeat=3)]
    return [Face([deform(*point) for point in face.points]) for face in _outward(polygons)]


def _outline(arguments):
    """Listed points in the order that faces +z. With `symmetric` they are one half, mirrored in x."""
    is_symmetric = arguments.flag("symmetric")
    outline, _ = _points(arguments, 2 if is_symmetric else 3, (2,), "x,y")
    if is_symmetric:
        outline += [(-x, y) for x, y in reversed(outline) if x]
    outline = [a for a, b in _around(outline) if a != b]
    if not outline or not _signed_area(outline):
        raise arguments.error("an outline that encloses an area")
    return outline if _signed_area(outline) > 0 else outline[::-1]


def _inset(outline, distance):
    normals = [unit((a[1] - b[1], b[0] - a[0], 0)) for a, b in _around(outline)]
    moved = []
    for (x, y), before, after in zip(outline, normals[-1:] + normals, normals):
        mitre = times(add(before, after), distance / max(1 + dot(before, after), 0.25))
        moved.append((x + mitre[0], y + mitre[1]))
    return moved


def _is_ear(triangle, outline):
    def holds(point):
        return all(_signed_area((a, b, point)) >= -1e-12 for a, b in _around(triangle))

    return _signed_area(triangle) > 1e-12 and not any(holds(point) for point in outline if point not in triangle)


def _convex_parts(outline):
    """Cuts ears off an outline until the rest is convex."""
    rest, parts = list(outline), []
    while len(rest) > 3:
        corners = [(rest[i - 1], rest[i], rest[(i + 1) % len(rest)]) for i in range(len(rest))]
        ears = (three for three in corners if _is_ear(three, rest))
        if all(_signed_area(three) >= 0 for three in corners) or not (ear := next(ears, None)):
            break
        parts.append(ear)
        rest.remove(ear[1])
    return parts + [rest]


def _at_depth(outline, z):
    return [(x, y, z) for x, y in outline]


def _prism(outline, depth, bevel, rim):
    inner, half = _inset(outline, bevel), depth / 2
    edge = max(half - bevel, 0)
    faces = _skin([_at_depth(inner, -half), _at_depth(outline, -edge), _at_depth(outline, edge),
                   _at_depth(inner, half)], [rim] * 4, capped=False)
    for part in _convex_parts(inner):
        faces += [Face(_at_depth(part, half)), Face(_at_depth(part, -half)).flipped()]
    return faces


@shape
def extrude(arguments):
    return _prism(_outline(arguments), arguments.positive("depth"), arguments.number("bevel", 0),
                  arguments.color("rim", None))


@shape
def pane(arguments):
    outline, half = _outline(arguments), arguments.positive("depth", 0.05) / 2
    rim = arguments.color("rim", None)
    inner = _inset(outline, arguments.number("border", 0.03 if rim else 0))
    peak = arguments.vector("peak", maths.centre(outline), length=2)
    ledge = half / 2 if inner != outline else 0
    rings = [_at_depth([peak] * len(outline), -half), _at_depth(inner, -ledge), _at_depth(outline, 0),
             _at_depth(inner, ledge), _at_depth([peak] * len(outline), half)]
    return _skin(rings, [None, None, rim, rim, None], capped=False)


@shape
def gear(arguments):
    radius, half = arguments.positive("radius", bare=True), arguments.positive("depth", bare=True) / 2
    teeth, hole = arguments.count("teeth", 8, least=3), arguments.number("hole", 0)
    root = radius - arguments.positive("tooth", radius * 0.22)
    spokes = [(math.tau * (tooth + part) / teeth, reach) for tooth in range(teeth)
              for part, reach in ((-0.3, root), (-0.16, radius), (0.16, radius), (0.3, root))]
    outer = [(reach * math.cos(angle), reach * math.sin(angle)) for angle, reach in spokes]
    inner = [(hole * math.cos(math.tau * (i // 4) / teeth), hole * math.sin(math.tau * (i // 4) / teeth))
             for i in range(len(spokes))]
    return _skin([_at_depth(inner, -half), _at_depth(outer, -half), _at_depth(outer, half), _at_depth(inner, half),
                  _at_depth(inner, -half)], capped=False)


def _curve(points, colors, steps):
    """A Catmull-Rom spline through the points, in `steps` pieces between each two."""
    padded = [points[0], *points, points[-1]]
    curve, curve_colors = [points[0]], [colors[0]]
    for i, step in itertools.product(range(len(points) - 1), range(1, steps + 1)):
        t = step / steps
        curve.append(tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                           for a, b, c, d in zip(*padded[i:i + 4])))
        curve_colors.append(colors[i + 1])
    return curve, curve_colors


@shape
def tube(arguments):
    is_open = arguments.flag("open")
    points, colors = _points(arguments, 2, (3, 4), "x,y,z[,radius]")
    radius = arguments.number("radius", 0.1)
    tip, sides = arguments.number("tip", radius), arguments.count("sides", 6, least=3)
    flat = arguments.positive("flat", 1)
    points = [(*point, radius + (tip - radius) * i / (len(points) - 1))[:4] for i, point in enumerate(points)]
    points, colors = _curve(points, colors, arguments.count("steps", 1))
    angles = [math.tau * (i + 0.5) / sides for i in range(sides)]
    rings, across = [], None
    for before, point, after in zip(points[:1] + points, points, points[1:] + points[-1:]):
        ahead = unit(add(unit(sub(point, before)), unit(sub(after, point))))
        across = across or ((1, 0, 0) if abs(ahead[0]) < 0.75 else (0, 0, 1))
        up = unit(cross(ahead, across))
        across, reach = cross(up, ahead), max(round(point[3], 9), 0)
        rings.append([add(point, add(times(across, reach * math.cos(angle)), times(up, reach * flat * math.sin(angle))))
                      for angle in angles])
    return _two_sided(_skin(rings, colors, capped=False)) if is_open else _skin(rings, colors)


@shape
def disc(arguments):
    radius, hole = arguments.positive("radius", bare=True), arguments.number("hole", 0)
    return _revolve(arguments, [(0, radius, radius, 0, 0), (0, hole, hole, 0, 0)], sides=12, capped=False)


@shape
def poly(arguments):
    return _two_sided([Face(_points(arguments, 3, (3,), "x,y,z")[0])])


@shape
def sheet(arguments):
    points, colors = _points(arguments, 4, (3,), "x,y,z")
    columns = arguments.count("columns", 2, least=2)
    if len(points) % columns:
        raise arguments.error(f"whole rows of {columns} points")
    rows = [points[start:start + columns] for start in range(0, len(points), columns)]
    return _two_sided(_skin(rows, colors[::columns], capped=False, closed=False))
