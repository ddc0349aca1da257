import os
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from baker.build import Build


class LanguageTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(folder / "cache")))
        self.content, self.output = folder / "content", folder / "output"
        self.content.mkdir()
        self.bake("Texts.language", "*.lang")
        self.bake("a.lang", "# menu\nplay = go\n")

    def bake(self, name, text):
        (self.content / name).write_text(text)
        return Build([self.content], self.output).run()

    def test_a_new_file_joins_the_table(self):
        self.assertEqual(self.bake("b.lang", "play=go\nsum=1+1=2\n"), [])
        self.assertEqual((self.output / "Texts.txt").read_text(), "play=go\nsum=1+1=2\n")

    def test_two_texts_for_one_key_name_both_places(self):
        (error,) = self.bake("b.lang", "play=start\n")
        self.assertRegex(error, "b.lang:1.*a.lang:2")
