import json
import os
import struct
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from baker import build
from baker.model import maths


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
