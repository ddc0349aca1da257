#!/usr/bin/env python3
"""Bakes the recipes below each content folder into its output folder.

    bake.py CONTENT OUT [CONTENT OUT ...]

Recipes in a later content folder may include files of the earlier ones.
"""
import sys
from pathlib import Path

from baker.build import Build


def main(arguments):
    if not arguments or len(arguments) % 2:
        sys.exit(__doc__)
    folders = [Path(argument).resolve() for argument in arguments]
    roots, errors = [], []
    for content, output in zip(folders[::2], folders[1::2]):
        roots.insert(0, content)
        errors += Build(list(roots), output).run()
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
