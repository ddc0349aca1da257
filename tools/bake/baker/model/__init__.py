"""Bakes *.model recipes to binary glTF, and their icons to PNG. The language is described in docs/models.md."""
from . import gltf, icons
from .hidden import drop_hidden
from .recipe import Recipe


def bake(source):
    outputs = {}
    for model in Recipe(source).models:
        for icon in model.icons:
            picture = icons.draw(model, icon).png()
            outputs.update({f"Sprites/{name}.png": picture for name in icon.names})
        if model.is_saved:
            drop_hidden(model)
            outputs[f"{source.path.parent / model.name}.glb"] = gltf.encode(model)
    return outputs
