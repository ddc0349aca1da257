import io
import re
import tempfile
import unittest
import wave
from array import array
from pathlib import Path

from baker import sound
from baker.sound.recipe import read_sounds
from baker.sound.synth import RATE
from baker.source import ContentError, Source

CONTENT = Path(__file__).parents[2] / "content"
TONE = "instrument Tone\n sine release=0.005\n"


def bake(text):
    """The first channel of the recipe's one sound."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "Test.sound").write_text(text)
        (data,) = sound.bake(Source([Path(folder)], "Test.sound")).values()
    with wave.open(io.BytesIO(data)) as file:
        return array("h", file.readframes(file.getnframes()))[::file.getnchannels()]


def hertz_of(samples):
    return sum(a < 0 <= b for a, b in zip(samples, samples[1:])) * RATE / len(samples)


class SoundTest(unittest.TestCase):
    def test_notes_and_chord_tones_sound_at_their_pitch_and_time(self):
        samples = bake(TONE + "phrase Chords Am F\nsound S tempo=120 bars=2\n play Tone chords=Chords : 2 A5")
        for second, expected in enumerate((261.6, 880, 220, 880)):
            self.assertAlmostEqual(hertz_of(samples[second * RATE:(second + 1) * RATE]), expected, delta=3)

    def test_an_effect_peaks_at_its_level_and_ends_in_silence(self):
        samples = bake("sound S level=0.5 room=0.5\n saw hz=300>90 length=0.2 gain=40\n noise length=0.1 gain=9")
        self.assertAlmostEqual(max(map(abs, samples)), 16384, delta=1)
        self.assertEqual((samples[0], samples[-1]), (0, 0))

    def test_a_note_that_rings_past_the_end_carries_over_the_seam(self):
        samples = bake("instrument Long\n sine length=0.8\nsound S tempo=240 bars=1\n play Long : . C3")
        self.assertEqual(len(samples), RATE)
        self.assertAlmostEqual(hertz_of(samples[:RATE // 4]), 131, delta=5)
        self.assertLessEqual(abs(samples[0] - samples[-1]), max(abs(a - b) for a, b in zip(samples, samples[1:])))

    def test_a_mistake_names_its_line_and_what_was_expected(self):
        for line, expected in (("play Tone : H4", "a note such as"), ("play Tuba : C4", "an instrument"),
                               ("play Tone : C4 C4 | C4", "2 steps in bar 2"), ("play Tone : . -", "a note to hold"),
                               ("sine length=1 hz=0", "positive numbers"), ("sine lenght=1", "one of at, length")):
            with self.subTest(line), self.assertRaisesRegex(ContentError, f":4: error: expected .*{expected}"):
                bake(f"{TONE}sound S\n {line}")

    def test_every_key_of_the_sound_table_is_unique_and_has_its_clips(self):
        clips = {f"{file.stem}/{made.name}" for file in (CONTENT / "Audios").glob("*.sound")
                 for made in read_sounds(Source([CONTENT], f"Audios/{file.name}"))}
        rows = [re.split("[:|]", line) for line in (CONTENT / "Audios/MusicData.txt").read_text("utf-8").splitlines()]
        self.assertEqual(len(rows), len({row[0] for row in rows}))
        self.assertEqual([name for row in rows for name in row[1:] if name not in clips], [])
