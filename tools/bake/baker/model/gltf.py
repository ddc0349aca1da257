"""Writes a model as binary glTF 2.0. glTF is right-handed, so x is negated and the winding reversed."""
import json
import math
import struct

from . import maths
from .model import MATERIALS_WITH_OPACITY

FRAMES_PER_SECOND = 30
KEY_TOLERANCE = 4e-4
COMPONENT_TYPES = {"B": 5121, "H": 5123, "I": 5125, "f": 5126}
TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
PATHS = {"move": "translation", "rot": "rotation", "scale": "scale"}


def _vector(v):
    return -v[0], v[1], v[2]


def _rotation(matrix):
    x, y, z, w = maths.quaternion(matrix)
    return x, -y, -z, w


def _columns(m):
    return m[0], -m[4], -m[8], 0, -m[1], m[5], m[9], 0, -m[2], m[6], m[10], 0, -m[3], m[7], m[11], 1


def _color_bytes(color, material):
    alpha = color[3] if material in MATERIALS_WITH_OPACITY else 1 - color[4]
    return tuple([round(maths.clamp(value) * 255) for value in (*color[:3], alpha)])


def _channel_value(node, channel, value):
    if channel == "move":
        return _vector(maths.add(maths.position_of(node.local), value))
    return _rotation(node.posed({"rot": value})) if channel == "rot" else value


def _needed_keys(times, values):
    """Drops the samples that a straight line between their neighbours gives anyway."""
    def is_straight(first, last):
        return all(math.dist(values[i], maths.lerp(values[first], values[last], (i - first) / (last - first)))
                   < KEY_TOLERANCE for i in range(first + 1, last))

    kept = [0]
    for index in range(1, len(values) - 1) if len(set(values)) > 1 else ():
        if not is_straight(kept[-1], index + 1):
            kept.append(index)
    kept.append(len(values) - 1)
    return [(times[i],) for i in kept], [values[i] for i in kept]


class _Writer:
    def __init__(self, model):
        self.model = model
        self.binary = bytearray()
        self.accessors = {}
        self.document = {"asset": {"version": "2.0", "generator": "Lumenar"}, "scene": 0, "scenes": [{"nodes": [0]}]}
        for node in model.nodes:
            self._add("nodes", self._node(node))
        # Every clip sets whatever any clip moves, so that none inherits a pose from the clip before it.
        channels = sorted({channel for clip in model.clips for channel in clip.channels()})
        for clip in model.clips:
            self._add("animations", self._animation(clip, channels))

    def _add(self, kind, item):
        self.document.setdefault(kind, []).append(item)
        return len(self.document[kind]) - 1

    def _accessor(self, rows, code, target=None, bounded=False, **extra):
        data = struct.pack(f"<{len(rows) * len(rows[0])}{code}", *(value for row in rows for value in row))
        key = (data, code, len(rows), target, bounded)
        if key not in self.accessors:
            view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
            self.binary += data + bytes(-len(data) % 4)
            if bounded:
                extra["min"], extra["max"] = maths.bounds(struct.iter_unpack(f"<{len(rows[0])}{code}", data))
            self.accessors[key] = self._add("accessors", {
                "bufferView": self._add("bufferViews", {**view, "target": target} if target else view),
                "componentType": COMPONENT_TYPES[code], "count": len(rows), "type": TYPES[len(rows[0])], **extra})
        return self.accessors[key]

    def _node(self, node):
        entry = {"name": node.name}
        for key, value, usual in (("translation", _vector(maths.position_of(node.local)), maths.ZERO),
                                  ("rotation", _rotation(node.local), (0, 0, 0, 1))):
            if math.dist(value, usual) > 1e-7:
                entry[key] = [round(number, 7) for number in value]
        if children := [index for index, child in enumerate(self.model.nodes) if child.parent is node]:
            entry["children"] = children
        if node.facets:
            joints = self._joints(node)
            primitives = [self._primitive(node, material, joints) for material in node.facets]
            entry["mesh"] = self._add("meshes", {"name": node.name, "primitives": primitives})
            if joints:
                bind_poses = [_columns(maths.invert_rigid(joint.matrix)) for joint in joints]
                entry["skin"] = self._add("skins", {"joints": [self.model.nodes.index(joint) for joint in joints],
                                                    "inverseBindMatrices": self._accessor(bind_poses, "f")})
        return entry

    def _joints(self, node):
        """The bones that a node's mesh follows; the node itself stands in for vertices that have none."""
        weightings = {vertex.weights for facets in node.facets.values() for facet in facets for vertex in facet}
        used = {self.model.find(name) for weights in weightings for name, _ in weights}
        if used and () in weightings:
            used.add(node)
        return [joint for joint in self.model.nodes if joint in used]

    def _primitive(self, node, material, joints):
        numbers, indices = {}, []
        for facet in node.facets[material]:
            corners = [numbers.setdefault(vertex, len(numbers)) for vertex in facet]
            indices += [(index,) for b, c in zip(corners[1:], corners[2:]) for index in (corners[0], c, b)]
        space = maths.IDENTITY if joints else maths.invert_rigid(node.matrix)
        attributes = {
            "POSITION": self._accessor([_vector(maths.point(space, vertex.position)) for vertex in numbers],
                                       "f", VERTEX_BUFFER, bounded=True),
            "NORMAL": self._accessor([_vector(maths.direction(space, vertex.normal)) for vertex in numbers],
                                     "f", VERTEX_BUFFER),
            "COLOR_0": self._accessor([_color_bytes(vertex.color, material) for vertex in numbers],
                                      "B", VERTEX_BUFFER, normalized=True),
        }
        if joints:
            slots = {joint.name: slot for slot, joint in enumerate(joints)}
            rows = [([(slots[name], weight) for name, weight in vertex.weights or [(node.name, 1)]] + [(0, 0)] * 3)[:4]
                    for vertex in numbers]
            attributes["JOINTS_0"] = self._accessor([[slot for slot, _ in row] for row in rows], "B", VERTEX_BUFFER)
            attributes["WEIGHTS_0"] = self._accessor([[share for _, share in row] for row in rows], "f", VERTEX_BUFFER)
        return {"attributes": attributes, "material": self._material(material),
                "indices": self._accessor(indices, "H" if len(numbers) < 0xFFFF else "I", INDEX_BUFFER)}

    def _material(self, name):
        entry = {"name": name, "pbrMetallicRoughness": {"metallicFactor": 0},
                 "alphaMode": "BLEND" if name in MATERIALS_WITH_OPACITY else "OPAQUE"}
        materials = self.document.get("materials", [])
        return materials.index(entry) if entry in materials else self._add("materials", entry)

    def _animation(self, clip, channels):
        frames = max(round(clip.length * FRAMES_PER_SECOND), 12)
        times = [clip.length * frame / frames for frame in range(frames + 1)]
        entry = {"name": clip.name, "channels": [], "samplers": [],
                 "extras": {"loop": clip.loops, "events": clip.events}}
        # A clip that only times events still needs one channel to carry its length.
        for name, channel in channels or [(self.model.nodes[-1].name, "scale")]:
            samples = [clip.value(name, channel, time) for time in times]
            for index, node in enumerate(self.model.nodes):
                if node.name == name:
                    entry["channels"].append({"sampler": len(entry["samplers"]),
                                              "target": {"node": index, "path": PATHS[channel]}})
                    entry["samplers"].append(self._sampler(node, channel, times, samples))
        return entry

    def _sampler(self, node, channel, times, samples):
        converted = {sample: _channel_value(node, channel, sample) for sample in set(samples)}
        values = [converted[sample] for sample in samples]
        for i in range(1, len(values)) if channel == "rot" else ():
            if sum(a * b for a, b in zip(values[i - 1], values[i])) < 0:
                values[i] = tuple(-number for number in values[i])
        times, values = _needed_keys(times, values)
        return {"input": self._accessor(times, "f", bounded=True), "output": self._accessor(values, "f"),
                "interpolation": "LINEAR"}


def encode(model):
    writer = _Writer(model)
    if writer.binary:
        writer.document["buffers"] = [{"byteLength": len(writer.binary)}]
    text = json.dumps(writer.document, separators=(",", ":"), ensure_ascii=False).encode()
    chunks = [(b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", bytes(writer.binary))]
    body = b"".join(struct.pack("<I", len(data)) + kind + data for kind, data in chunks if data)
    return b"glTF" + struct.pack("<II", 2, 12 + len(body)) + body
