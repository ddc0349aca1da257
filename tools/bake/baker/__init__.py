"""Turns the recipes in content/ into the files that the game loads.

A baker is a sub-package with a function `bake(source)`, which takes a `baker.source.Source` and returns
{path relative to the output folder: bytes}. It reads other files only through the source, so that they count as
dependencies, and reports a mistake by raising `baker.source.ContentError`.
"""

# Source extension -> the sub-package that bakes it.
BAKERS = {
    ".language": "language",
    ".model": "model",
    ".paint": "paint",
    ".sound": "sound",
}
