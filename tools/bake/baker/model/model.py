"""What a recipe describes: a tree of nodes with facets, clips and icons. Everything is in the model's own space."""
from dataclasses import dataclass, field
from typing import NamedTuple

from . import maths

ROOT = "Root"
MATERIALS_WITH_OPACITY = ("Additive", "Transparent")


class Vertex(NamedTuple):
    position: tuple
    normal: tuple
    color: tuple    # red, green, blue, opacity, glow
    weights: tuple  # (bone name, weight) pairs; empty for a vertex that only follows its node


class Node:
    def __init__(self, name, parent, matrix):
        self.name = name
        self.parent = parent
        self.matrix = matrix
        self.local = maths.multiply(maths.invert_rigid(parent.matrix), matrix) if parent else matrix
        self.facets = {}  # material name -> convex polygons of vertices
        self.shapes = []  # (material name, its polygons) for each shape, in the order they were made

    def posed(self, change):
        """The local matrix under a pose's {"move", "rot", "scale"}. It moves in its parent's axes, turns in its own."""
        turned = maths.multiply(self.local, maths.transform(maths.ZERO, change.get("rot", maths.ZERO),
                                                            change.get("scale", maths.ONE)))
        return maths.multiply(maths.transform(change["move"]), turned) if "move" in change else turned


@dataclass
class Model:
    name: str
    is_saved: bool = True
    cut: float = None  # square units that a cut of a hidden face must take away for each triangle it adds, if not the bake's
    nodes: list = field(default_factory=lambda: [Node(ROOT, None, maths.IDENTITY)])  # parents first
    clips: list = field(default_factory=list)
    icons: list = field(default_factory=list)

    def find(self, name):
        return next((node for node in self.nodes if node.name == name), None)

    def triangle_count(self):
        return sum(len(facet) - 2 for node in self.nodes for facets in node.facets.values() for facet in facets)

    def posed_facets(self, pose, hidden=()):
        """Yields (material, vertices) under a pose, which maps node names to their changes."""
        placed, motions, unseen = {None: maths.IDENTITY}, {}, set()
        for node in self.nodes:
            placed[node] = maths.multiply(placed[node.parent], node.posed(pose.get(node.name, {})))
            motions[node] = maths.multiply(placed[node], maths.invert_rigid(node.matrix))
            if node.name in hidden or node.parent in unseen:
                unseen.add(node)
        by_name = {node.name: motions[node] for node in reversed(self.nodes)}

        def move(vertex, motion):
            if vertex.weights:
                motion = by_name[vertex.weights[0][0]] if len(vertex.weights) == 1 else [
                    sum(by_name[bone][i] * weight for bone, weight in vertex.weights) for i in range(12)]
            return Vertex(maths.point(motion, vertex.position), maths.unit(maths.direction(motion, vertex.normal)),
                          vertex.color, ())

        for node in self.nodes:
            for material, facets in () if node in unseen else node.facets.items():
                for facet in facets:
                    yield material, [move(vertex, motions[node]) for vertex in facet]


def other_side(name):
    """Arm_L for Arm_R and the reverse; any other name as it is."""
    return name[:-1] + {"L": "R", "R": "L"}[name[-1]] if name.endswith(("_L", "_R")) else name
