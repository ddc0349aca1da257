"""Runs a recipe's statements and collects the models that they build."""
import difflib
import random
from dataclasses import dataclass, replace

from . import maths
from .clips import Choreographer
from .flow import Flow
from .icons import Icon
from .model import Model, Node, other_side
from .shapes import SHAPES
from .surface import Style, Surface
from .syntax import parse
from .values import FUNCTIONS

PALETTE = "Models/Palette.kit"
AXES = {"x": (1, 0, 0), "y": (0, 1, 0), "z": (0, 0, 1)}
ROCK_JITTER = 0.18  # of its radius


@dataclass(frozen=True)
class Place:
    """Where the statements of a block put what they make."""
    model: Model
    node: Node
    matrix: tuple = maths.IDENTITY
    style: Style = Style()
    bones: tuple = ()
    swaps_sides: bool = False

    def moved(self, matrix):
        return replace(self, matrix=maths.multiply(self.matrix, matrix))

    def reflected(self, axis):
        place = self.moved(maths.transform(scale=maths.sub(maths.ONE, maths.times(AXES[axis], 2))))
        if axis != "x":
            return place
        bones = tuple(self.model.find(other_side(bone.name)) or bone for bone in self.bones)
        return replace(place, swaps_sides=not self.swaps_sides, bones=bones)

    def sided(self, name):
        return other_side(name) if self.swaps_sides else name


class Recipe:
    """Statements outside any `model` block build a model named after the file."""

    def __init__(self, source):
        self.flow = Flow(source)
        self.choreographer = Choreographer(self.flow)
        self.models = []
        self.chance = random.Random(0)
        self.statements = {
            "model": self._model, "still": self._model, "group": self._group, "mirror": self._mirror,
            "radial": self._radial, "repeat": self._repeat, "node": self._node, "socket": self._node,
            "bone": self._bone, "clip": self._clip, "icon": self._icon,
            "pose": lambda arguments, _: self.choreographer.define_pose(arguments),
        }
        variables = {**FUNCTIONS, "rand": lambda low=0, high=1: self.chance.uniform(low, high)}
        block = (self.flow.load(PALETTE) or []) + parse(str(source.file), source.text)
        model = Model(source.path.stem)
        self._run(block, variables, Place(model, model.nodes[0]))
        self._check_mentions(model)
        if len(model.nodes) > 1 or model.nodes[0].facets:
            self.models.append(model)

    def _run(self, block, variables, place):
        for arguments in self.flow.run(block, dict(variables)):
            keyword = arguments.statement.keyword
            if keyword in self.flow.macros:
                self._call(arguments, place)
            elif keyword in SHAPES:
                self._shape(arguments, place)
            elif keyword in self.statements:
                self.statements[keyword](arguments, place)
            else:
                close = difflib.get_close_matches(keyword, [*SHAPES, *self.statements, *self.flow.macros], 1)
                raise arguments.error("a shape, a statement or a macro" + "".join(f", such as '{c}'" for c in close))

    def _run_block(self, arguments, place, **variables):
        arguments.finish(takes_block=True)
        self._run(arguments.statement.block, {**arguments.variables, **variables}, place)

    def _places(self, arguments, place):
        """Applies the options that shapes and blocks share. With mirror= there are two places."""
        matrix = maths.transform(arguments.vector("at", maths.ZERO), arguments.vector("rot", maths.ZERO),
                                 arguments.size("scale", maths.ONE))
        axis, bones = arguments.choice("mirror", AXES, None), arguments.text("bone", None)
        place = replace(place, style=place.style.amended(arguments))
        if bones:
            place = replace(place, bones=tuple(self._find(arguments, place, name) for name in bones.split(",")))
        return [side.moved(matrix) for side in ([place, place.reflected(axis)] if axis else [place])]

    @staticmethod
    def _find(arguments, place, name):
        if node := place.model.find(place.sided(name)):
            return node
        raise arguments.error(f"a bone or node declared above, found '{place.sided(name)}'")

    def _shape(self, arguments, place):
        keyword = arguments.statement.keyword
        surface = Surface(arguments, self.chance.randrange(1 << 30))
        own_flags = [word for word in arguments.words if word in ("open", "symmetric")]
        arguments.options.update(dict.fromkeys(own_flags, "1"))
        arguments.words = [word for word in arguments.words if word not in own_flags]
        places = self._places(arguments, place)
        faces = SHAPES[keyword](arguments)
        arguments.finish()
        if keyword == "rock" and surface.jitter is None:
            surface.jitter = maths.times(maths.bounds([p for face in faces for p in face.points])[1], ROCK_JITTER)
        for side in places:
            if facets := surface.facets(faces, side.style, side.matrix, side.bones):
                side.node.facets.setdefault(side.style.material, []).extend(facets)
                side.node.shapes.append((side.style.material, facets))

    def _call(self, arguments, place):
        for flag in ("glow", "smooth"):
            if flag in arguments.words and flag not in arguments.variables:
                arguments.words.remove(flag)
                arguments.options[flag] = "1"
        block, variables = self.flow.call(arguments)
        places = self._places(arguments, place)
        arguments.finish()
        for side in places:
            self._run(block, variables, side)

    def _model(self, arguments, _):
        model = Model(arguments.text("name", bare=True), is_saved=arguments.statement.keyword == "model",
                      cut=arguments.positive("cut", None))
        if any(other.name == model.name for other in self.models):
            raise arguments.error(f"a name of its own, but there is already a '{model.name}'")
        outer = self.chance, self.choreographer.mentions
        self.chance, self.choreographer.mentions = random.Random(f"{model.name}{arguments.number('seed', 0)}"), []
        self._group(arguments, Place(model, model.nodes[0]))
        self._check_mentions(model)
        self.chance, self.choreographer.mentions = outer
        self.models.append(model)

    def _check_mentions(self, model):
        names = {node.name for node in model.nodes}
        for name, statement in self.choreographer.mentions:
            if name not in names:
                raise statement.error(f"a bone or node of {model.name}, found '{name}'")

    def _group(self, arguments, place):
        for side in self._places(arguments, place):
            self._run_block(arguments, side)

    def _mirror(self, arguments, place):
        is_named = arguments.words and arguments.words[0] in AXES
        axis = arguments.choice("axis", AXES, "x", bare=is_named)
        for inner in self._places(arguments, place):
            self._run_block(arguments, inner, side=1)
            self._run_block(arguments, inner.reflected(axis), side=-1)

    def _radial(self, arguments, place):
        count = arguments.count("count", bare=True, least=0)
        axis, arc = AXES[arguments.choice("axis", AXES, "y")], arguments.number("arc", None)
        for inner in self._places(arguments, place):
            for i in range(count):
                angle = 360 * i / count if arc is None else arc * (i - (count - 1) / 2) / max(count - 1, 1)
                self._run_block(arguments, inner.moved(maths.transform(euler=maths.times(axis, angle))), i=i)

    def _repeat(self, arguments, place):
        is_centred, count = arguments.flag("centred"), arguments.count("count", bare=True, least=0)
        step, turn = arguments.vector("step", maths.ZERO), arguments.vector("turn", maths.ZERO)
        growth = arguments.positive("grow", 1)
        for inner in self._places(arguments, place):
            for i in range(count):
                offset = i - (count - 1) / 2 if is_centred else i
                matrix = maths.transform(maths.times(step, offset), maths.times(turn, offset), (growth ** i,) * 3)
                self._run_block(arguments, inner.moved(matrix), i=i)

    def _add_node(self, arguments, place, name, matrix):
        parent = place.bones[0] if place.bones else place.node
        node = Node(place.sided(name), parent, maths.rigid(matrix))
        if any(other.name == node.name and other.parent is parent for other in place.model.nodes):
            raise arguments.error(f"a name of its own, but {parent.name} already has a '{node.name}' "
                                  "(end it in _R under a mirror, or in {i} under a repeat)")
        place.model.nodes.append(node)
        return node

    def _node(self, arguments, place):
        name = arguments.text("name", bare=True)
        for side in self._places(arguments, place):
            node = self._add_node(arguments, side, name, side.matrix)
            self._run_block(arguments, replace(side, node=node, bones=()))

    def _bone(self, arguments, place):
        """Unlike a node, a bone leaves the coordinates of its block alone, and its shapes join the skinned mesh."""
        name, joint = arguments.text("name", bare=True), arguments.vector("at", bare=True)
        for side in self._places(arguments, place):
            bone = self._add_node(arguments, side, name, maths.transform(maths.point(side.matrix, joint)))
            self._run_block(arguments, replace(side, bones=(bone,)))

    def _clip(self, arguments, place):
        clip = self.choreographer.read_clip(arguments)
        if any(other.name == clip.name for other in place.model.clips):
            raise arguments.error(f"a name of its own, but there is already a '{clip.name}'")
        place.model.clips.append(clip)

    def _icon(self, arguments, place):
        icon = Icon.read(arguments)
        clips = {clip.name: clip for clip in place.model.clips}
        clip, time = arguments.choice("clip", clips, None), arguments.number("time", 0)
        icon.pose = {**(clips[clip].pose(time) if clip else {}), **self.choreographer.read_pose(arguments)}
        self.choreographer.mentions += [(name, arguments.statement) for name in [*icon.pose, *icon.hidden]]
        place.model.icons.append(icon)
