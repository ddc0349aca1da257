"""Bakes a `.sound` recipe into WAV files, in a folder named after it. See docs/sound.md."""
from .mixing import encode_wav, render
from .recipe import read_sounds


def bake(source):
    folder = source.path.with_suffix("")
    return {f"{folder}/{sound.name}.wav": encode_wav(render(sound)) for sound in read_sounds(source)}
