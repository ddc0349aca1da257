import json
import math
import os
import struct
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from baker import build
from baker.model import hidden, maths
from baker.model.recipe import Recipe
from baker.source import Source


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.folder / "cache")))
        self.content, self.output = self.folder / "content", self.folder / "out"
        self.content.mkdir()

    def bake(self, recipe, output=None):
        (self.content / "A.model").write_text(recipe)
        return build.Build([self.content], output or self.output).run()

    def load(self, recipe):
        """The glTF document, and a function that reads an accessor's rows."""
        self.assertEqual(self.bake(recipe), [])
        data = (self.output / "A.glb").read_bytes()
        length, = struct.unpack_from("<I", data, 12)
        document = json.loads(data[20:20 + length])

        def rows(index):
            accessor = document["accessors"][index]
            view = document["bufferViews"][accessor["bufferView"]]
            layout = {"SCALAR": "1", "VEC3": "3", "VEC4": "4"}[accessor["type"]]
            layout += {5121: "B", 5123: "H", 5126: "f"}[accessor["componentType"]]
            return list(struct.iter_unpack(layout, data[28 + length + view["byteOffset"]:][:view["byteLength"]]))

        return document, rows

    def test_solids_face_outward_and_have_their_volume(self):
        for shape, volume in [("box 1,2,3 \\\n #ff0000 # red", 6),
                              ("box 2 bevel=.01 stripes=#000000 along=1,1,0", 8),
                              ("box 1 at=2,0,0 mirror=x", 2), ("cylinder 1 1 sides=64", 3.14),
                              ("lathe 0,3 1,0 sides=64", 3.14), ("tube 0,0,0 0,0,1 radius=1 sides=64", 3.14),
                              ("extrude 0,0 0,2 1,2 1,1 2,1 2,0 depth=1", 3), ("pane 0,0 1,0 1,1 0,1 depth=3", 1),
                              ("torus 1 .5 sides=64", 3.14), ("rock 1 jitter=0", 2.54), ("gear 1 1 tooth=.001", 3.11)]:
            with self.subTest(shape):
                document, rows = self.load(shape)
                primitive = document["meshes"][0]["primitives"][0]
                points = rows(primitive["attributes"]["POSITION"])
                corners = iter(points[index] for index, in rows(primitive["indices"]))
                measured = sum(maths.dot(a, maths.cross(b, c)) for a, b, c in zip(corners, corners, corners)) / 6
                self.assertAlmostEqual(measured, volume, delta=0.03)

    def test_nodes_clips_and_glow_reach_gltf_space(self):
        document, rows = self.load("node Arm_R at=1,2,3 mirror=x\n  box 1 #ff0000 glow vary=0\n"
                                   "clip Turn 1\n  key 1\n    Arm_* 0,90,0\n  event 50% Hit hard\n")
        self.assertEqual([(node["name"], node.get("translation")) for node in document["nodes"]],
                         [("Root", None), ("Arm_R", [-1, 2, 3]), ("Arm_L", [1, 2, 3])])
        self.assertEqual(set(rows(document["meshes"][0]["primitives"][0]["attributes"]["COLOR_0"])), {(255, 0, 0, 0)})
        clip = document["animations"][0]
        self.assertEqual(clip["extras"],
                         {"loop": False, "events": [{"time": 0.5, "method": "Hit", "argument": "hard"}]})
        turns = {channel["target"]["node"]: round(rows(clip["samplers"][channel["sampler"]]["output"])[-1][1], 3)
                 for channel in clip["channels"]}
        self.assertEqual(turns, {1: -0.707, 2: 0.707})

    def test_mistakes_name_their_line(self):
        for line, expectation in [("bxo 1", "such as 'box'"), ("box 1,2", "1 or 3 numbers"), ("box 1 glod", "'glod'"),
                                  ("box 1 bevl=1", "'bevl='"), ("box 1 bone=Leg", "'Leg'"),
                                  ("include No.kit", "No.kit"), ("box (1", "closing bracket"),
                                  ("box (1).__class__", "not arithmetic")]:
            with self.subTest(line):
                error, = self.bake(f"# A comment\n{line}\n")
                self.assertIn("A.model:2:", error)
                self.assertIn(expectation, error)

    def test_only_changes_are_baked_and_only_own_leftovers_removed(self):
        recipe, kit = "include Name.kit\nmodel M{n}\n  rock 1\n", self.content / "Name.kit"
        kit.write_text("let n=1")
        self.bake(recipe)
        with mock.patch.object(build, "bake_one", side_effect=AssertionError("baked again")):
            self.bake(recipe)
            self.bake(recipe, self.folder / "second")
        self.assertEqual((self.folder / "second/M1.glb").read_bytes(), (self.output / "M1.glb").read_bytes())

        (self.output / "Foreign.glb").touch()
        kit.write_text("let n=2")
        self.bake(recipe)
        self.assertEqual(sorted(file.name for file in self.output.glob("*.glb")), ["Foreign.glb", "M2.glb"])


class HiddenFacesTest(unittest.TestCase):
    """What lies inside a closed, convex, opaque shape of the same node is left out, and nothing that can be seen."""

    def model(self, recipe):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "A.model").write_text(recipe)
        model, = Recipe(Source([folder], "A.model")).models
        return model

    @staticmethod
    def triangles(model):
        return [[vertex.position for vertex in (facet[0], b, c)] for node in model.nodes
                for facets in node.facets.values() for facet in facets for b, c in zip(facet[1:], facet[2:])]

    @staticmethod
    def first_hit(triangles, eye, ray):
        """The distance to the nearest face that the ray meets from its front, or None."""
        nearest = None
        for a, b, c in triangles:
            normal = maths.cross(maths.sub(b, a), maths.sub(c, a))
            facing = maths.dot(normal, ray)
            if facing >= 0:
                continue
            distance = maths.dot(normal, maths.sub(a, eye)) / facing
            point = maths.add(eye, maths.times(ray, distance))
            edges = [maths.dot(maths.cross(maths.sub(q, p), maths.sub(point, p)), normal)
                     for p, q in ((a, b), (b, c), (c, a))]
            if distance > 0 and all(edge >= 0 for edge in edges) and (nearest is None or distance < nearest):
                nearest = distance
        return nearest

    def test_what_is_seen_from_any_side_stays_and_the_rest_goes(self):
        shapes = ("  sphere 9,5.6,9 sides=8 rings=4\n  sphere 6,3.7,6 sides=8 rings=4 at=8,-1,3\n"
                  "  box 1,1,1 at=1,0,0\n  box 2,.2,2 at=0,5.5,0\n")
        before = self.triangles(self.model("model A\n" + shapes))
        # As baked, where a cut adds no triangle, and where the model lets it add one for each square unit it takes.
        seen = {}
        for cut in ["", " cut=1"]:
            with self.subTest(cut=cut):
                model = self.model(f"model A{cut}\n" + shapes)
                hidden.drop_hidden(model)
                after = self.triangles(model)
                if not cut:
                    self.assertLessEqual(len(after), len(before) - 12, "the box inside the large puff")
                self.assert_seen_alike(before, after)
                seen[cut] = len(after), sum(math.hypot(*maths.cross(maths.sub(b, a), maths.sub(c, a)))
                                            for a, b, c in after)
        (triangles, area), (loose_triangles, loose_area) = seen.values()
        self.assertGreater(loose_triangles, triangles, "the puffs cut where they dip into each other")
        self.assertLessEqual(loose_area, area - 2 * (loose_triangles - triangles), "each added triangle paid for")

    def assert_seen_alike(self, before, after):
        rays = 0
        for yaw in range(0, 360, 30):
            for pitch in (-50, 0, 50):
                eye = maths.point(maths.transform(euler=(pitch, yaw, 0)), (0, 0, -40))
                for dx in range(-14, 15, 3):
                    for dy in range(-8, 9, 3):
                        # Off the grid of the shapes' edges, where a ray could slip between two faces.
                        target = maths.point(maths.transform(euler=(pitch, yaw, 0)), (dx + .31, dy + .17, 0))
                        ray = maths.unit(maths.sub(target, eye))
                        seen, kept = self.first_hit(before, eye, ray), self.first_hit(after, eye, ray)
                        rays += seen is not None
                        self.assertEqual(seen is None, kept is None, (yaw, pitch, dx, dy))
                        if seen is not None:
                            self.assertAlmostEqual(seen, kept, delta=1e-6)
        self.assertGreater(rays, 500)

    def test_only_closed_opaque_shapes_hide(self):
        inner = "box 1,1,1\n"
        for hider, hides in [("box 4,4,4", True), ("sphere 3 sides=6 rings=4", True),
                             ("box 4,4,4 material=Transparent", False), ("cylinder 3 4 open", False),
                             ("disc 3 at=0,-1,0", False),
                             ("node Part\n  box 4,4,4", False), ("lathe 0,-2 3,-2 3,2 sides=6 open", False)]:
            with self.subTest(hider):
                model = self.model(inner + hider + "\n")
                hidden.drop_hidden(model)
                inside = [facet for node in model.nodes for facets in node.facets.values() for facet in facets
                          if all(abs(value) <= 0.5 for vertex in facet for value in vertex.position)]
                self.assertEqual(len(inside), 0 if hides else 6)
