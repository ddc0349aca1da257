"""Bakes *.paint recipes to the road's textures. The language is described in docs/track-materials.md."""
from .recipe import Recipe


def bake(source):
    return {f"{source.path.parent / name}.png": picture.png() for name, picture in Recipe(source).pictures.items()}
