"""Leaves out what no eye can see: the parts of faces that lie inside a closed, convex, opaque shape of the same node.

Such a shape hides its inside from every place outside it, so the picture stays the same while the drawing thread
has fewer pixels to test. Faces that only dip into a shape are cut where they enter it, when that costs no more
triangles than it had; a cut stops a little inside the shape, so that no gap opens along the seam.
"""
import math

from .maths import add, bounds, cross, dot, lerp, sub, times, unit
from .model import Vertex

OPAQUE = ("Lit", "Unlit")  # drawn first and writing depth, with no motion in their shaders
FLAT = 1e-5                # of a shape's size: how far a point may stray from a plane and still lie on it
SEAM = 0.01                # of a shape's size: how far a cut face reaches into the shape that hides the rest
# Square units that a cut must take away for each triangle it adds. On most models a triangle added costs the drawing
# thread more than the pixels that the cut takes away, so none is added; a model whose hidden faces are large, such as
# a bank of cloud, asks for less with `cut=`.
AREA_PER_TRIANGLE = math.inf


def _area_vector(points):
    total, first = (0, 0, 0), points[0]
    for b, c in zip(points[1:], points[2:]):
        total = add(total, cross(sub(b, first), sub(c, first)))
    return total


def _area(points):
    return math.hypot(*_area_vector(points)) / 2


def _plane(points):
    """(outward normal, offset), or None if the points are not flat."""
    normal = unit(_area_vector(points))
    if normal == (0, 0, 0):
        return None
    offset = dot(normal, points[0])
    size = max(math.dist(points[0], point) for point in points)
    return (normal, offset) if all(abs(dot(normal, point) - offset) <= FLAT * size for point in points) else None


def _cut(polygon, normal, level):
    """The parts of a convex polygon of vertices beyond `level` along the normal and before it (either may be empty)."""
    beyond, before = [], []
    for a, b in zip(polygon, polygon[1:] + polygon[:1]):
        from_a, from_b = dot(a.position, normal) - level, dot(b.position, normal) - level
        (beyond if from_a >= 0 else before).append(a)
        if (from_a >= 0) != (from_b >= 0):
            # Always from the same end, so that the two faces that share the edge get the very same point.
            first, last, from_first, from_last = (a, b, from_a, from_b) if a < b else (b, a, from_b, from_a)
            share = from_first / (from_first - from_last)
            middle = Vertex(lerp(first.position, last.position, share), unit(lerp(first.normal, last.normal, share)),
                            lerp(first.color, last.color, share), ())
            beyond.append(middle)
            before.append(middle)
    return beyond, before


class Solid:
    """A shape's faces that close around a convex volume: the planes that bound it, each facing out."""

    def __init__(self, planes, points):
        self.planes = planes
        self.low, self.high = bounds(points)
        self.size = math.dist(self.low, self.high)

    @classmethod
    def of(cls, facets):
        """None unless the facets are flat, bound a convex volume and leave no part of its surface open."""
        points = [vertex.position for facet in facets for vertex in facet]
        if len(facets) < 4 or any(vertex.weights for facet in facets for vertex in facet):
            return None
        size = math.dist(*bounds(points))
        planes, covered = [], {}
        for facet in facets:
            plane = _plane([vertex.position for vertex in facet])
            if plane is None:
                return None
            key = next((known for known in planes if math.dist(known[0], plane[0]) < 1e-6
                        and abs(known[1] - plane[1]) <= FLAT * size), None)
            if key is None:
                planes.append(key := plane)
            covered[key] = covered.get(key, 0) + _area([vertex.position for vertex in facet])
        if any(dot(normal, point) - offset > FLAT * size for normal, offset in planes for point in points):
            return None
        solid = cls(planes, points)
        # Closed: on each plane the faces cover the whole side of the volume that lies in it.
        for plane in planes:
            side = solid._side(plane)
            if side is None:
                return None
            whole = _area(side) if side else 0
            if abs(whole - covered[plane]) > 1e-3 * whole + 1e-9 * size * size:
                return None
        return solid

    def _side(self, plane):
        """The part of `plane` that bounds the volume, or None if the volume is open there."""
        normal, offset = plane
        across = unit(cross(normal, (1, 0, 0) if abs(normal[0]) < 0.9 else (0, 1, 0)))
        along = cross(normal, across)
        reach = self.size * 10
        centre = times(normal, offset)
        polygon = [add(centre, add(times(across, reach * x), times(along, reach * y)))
                   for x, y in ((-1, -1), (-1, 1), (1, 1), (1, -1))]
        for other in self.planes:
            if other is plane:
                continue
            kept = []
            for a, b in zip(polygon, polygon[1:] + polygon[:1]):
                from_a, from_b = dot(a, other[0]) - other[1], dot(b, other[0]) - other[1]
                if from_a <= 0:
                    kept.append(a)
                if (from_a <= 0) != (from_b <= 0):
                    kept.append(lerp(a, b, from_a / (from_a - from_b)))
            polygon = kept
            if len(polygon) < 3:
                return []
        if any(abs(value) > reach * 0.5 for point in polygon for value in sub(point, centre)):
            return None
        return polygon

    def outside(self, facet):
        """The convex pieces of a facet that are not hidden inside it."""
        points = [vertex.position for vertex in facet]
        low, high = bounds(points)
        if any(low[axis] > self.high[axis] or high[axis] < self.low[axis] for axis in range(3)):
            return [facet]
        pieces, rest = [], facet
        for normal, offset in self.planes:
            beyond, rest = _cut(rest, normal, offset - SEAM * self.size)
            if len(beyond) >= 3:
                pieces.append(beyond)
            if len(rest) < 3:
                return pieces
        return pieces


def _fan(facet):
    """A facet that is not flat, as the triangles that the model file would give it."""
    if len(facet) == 3 or _plane([vertex.position for vertex in facet]):
        return [facet]
    return [[facet[0], b, c] for b, c in zip(facet[1:], facet[2:])]


def _triangles(facets):
    return sum(len(facet) - 2 for facet in facets)


def _hidden_cut(facet, solids, area_per_triangle):
    """What remains of a facet outside every solid, unless the cut adds more triangles than the area it takes pays for."""
    kept = [facet]
    for solid in solids:
        kept = [piece for part in kept for piece in solid.outside(part)]
        if not kept:
            return []
    kept = [piece for piece in kept if _area([vertex.position for vertex in piece]) > 0]
    gone = _area([vertex.position for vertex in facet]) - sum(_area([vertex.position for vertex in piece]) for piece in kept)
    added = _triangles(kept) - _triangles([facet])
    if added <= 0 or gone >= added * area_per_triangle:
        return kept
    return [facet]


def drop_hidden(model):
    """Takes out of each node's opaque faces what its closed shapes hide."""
    area_per_triangle = AREA_PER_TRIANGLE if model.cut is None else model.cut
    for node in model.nodes:
        solids = [(facets, solid) for material, facets in node.shapes
                  if material in OPAQUE and (solid := Solid.of(facets))]
        if not solids:
            continue
        for material in OPAQUE:
            kept = []
            for shape in [facets for shape_material, facets in node.shapes if shape_material == material]:
                others = [solid for facets, solid in solids if facets is not shape]
                for facet in shape:
                    if any(vertex.weights for vertex in facet):
                        kept.append(facet)
                        continue
                    for part in _fan(facet):
                        kept += _hidden_cut(part, others, area_per_triangle)
            if material in node.facets:
                node.facets[material] = kept
