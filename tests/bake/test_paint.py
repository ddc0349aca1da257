import tempfile
import unittest
from pathlib import Path

from baker.paint.recipe import Recipe
from baker.source import ContentError, Source

START = "picture P 8 4\npanel 2 4 4 4\n"


class PaintTest(unittest.TestCase):
    def reds(self, recipe):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "A.paint").write_text(recipe)
        return [list(row[::4]) for row in Recipe(Source([folder], "A.paint")).pictures["P"].rows]

    def test_strokes_mirror_wrap_around_and_fill_the_gutters(self):
        edges, blank = [255, 255, 255, 0, 0, 255, 255, 255], [0] * 8
        self.assertEqual(self.reds(START + "box 0 1 -1 1 #ff0000 mirror"), [edges, blank, blank, edges])

    def test_a_mistake_names_its_line(self):
        for line in ("fill unknown", "box 0 1 #ffffff", "smear 1", "include Missing", "panel 6 4 1 1"):
            with self.subTest(line), self.assertRaisesRegex(ContentError, r"A\.paint:3:"):
                self.reds(START + line)
