#!/usr/bin/env python3
"""Draws the models of some recipes on one contact sheet, and prints their sizes and triangle counts."""
import argparse
import fnmatch
import sys
from pathlib import Path

from baker.model import icons, maths
from baker.model.raster import Picture
from baker.model.recipe import Recipe
from baker.source import ContentError, Source

CONTENT = Path(__file__).resolve().parents[2] / "content"
BACKGROUND = (0.36, 0.42, 0.53, 1)
SHEET_WIDTH = 1800


def read_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipes", nargs="+", type=Path, metavar="MODEL", help="*.model files")
    parser.add_argument("picture", type=Path, metavar="OUT.png")
    parser.add_argument("--only", default="*", help="model names or patterns, with commas between")
    parser.add_argument("--yaw", help="angles to look from, with commas between: 0 is the front, 180 the back")
    parser.add_argument("--pitch", type=float, default=15)
    parser.add_argument("--size", type=int, default=220, help="of one cell, in pixels")
    parser.add_argument("--clip", help="clip names or patterns, with commas between: draws frames of each")
    parser.add_argument("--clips-from", type=Path, metavar="MODEL", help="the recipe that holds the clips")
    parser.add_argument("--frames", type=int, default=8)
    parser.add_argument("--fast", action="store_true", help="no antialiasing")
    return parser.parse_args()


def load(file):
    file = file.resolve()
    if not file.is_file():
        sys.exit(f"{file}: no such file")
    root = next((folder for folder in file.parents if folder.name == "content"), file.parent)
    return Recipe(Source([root, CONTENT], file.relative_to(root).as_posix())).models


def matching(items, patterns):
    return [item for pattern in patterns.split(",") for item in items if fnmatch.fnmatchcase(item.name, pattern)]


def views(model, clips, options):
    points = [vertex.position for _, facet in model.posed_facets({}) for vertex in facet]
    low, high = maths.bounds(points or [maths.ZERO])
    extent = maths.sub(high, low)
    print(f"{model.name}: {model.triangle_count()} triangles, " + " x ".join(f"{side:.2f}" for side in extent))
    common = {"size": (options.size,) * 2, "pitch": options.pitch, "outline": 0, "background": BACKGROUND}
    yaws = [float(yaw) for yaw in (options.yaw or ("70" if options.clip else "25,160")).split(",")]
    if not options.clip:
        yield from (icons.Icon(yaw=yaw, **common) for yaw in yaws)
        return
    for clip in matching(clips, options.clip):
        print(f"  {clip.name}: {clip.length:g} s")
        steps = options.frames if clip.loops else max(options.frames - 1, 1)
        yield from (icons.Icon(yaw=yaw, pose=clip.pose(clip.length * frame / steps), focus=maths.centre([low, high]),
                               span=max(extent) * 1.35, **common) for yaw in yaws for frame in range(options.frames))


def main():
    options = read_options()
    models = matching([model for file in options.recipes for model in load(file)], options.only)
    shared = [clip for model in load(options.clips_from) for clip in model.clips] if options.clips_from else []
    cells = [icons.draw(model, view, 1 if options.fast else 2)
             for model in models for view in views(model, shared or model.clips, options)]
    if not cells:
        sys.exit("nothing to draw: no such model or clip")
    columns = min(len(cells), max(SHEET_WIDTH // options.size, 1))
    if options.clip and columns > options.frames:
        columns -= columns % options.frames
    sheet = Picture(columns * options.size, -(-len(cells) // columns) * options.size, (40, 44, 56, 255))
    for index, cell in enumerate(cells):
        sheet.paste(cell, index % columns * options.size, index // columns * options.size)
    options.picture.write_bytes(sheet.png())


if __name__ == "__main__":
    try:
        main()
    except ContentError as error:
        sys.exit(str(error))
