#!/usr/bin/env python3
"""Prints the share of lines run per folder from gcovr's JSON, and writes the unreached lines of the game's own folders.

    summary.py LINES.json UNREACHED.txt
"""
import json
import sys

MEASURED = ["src/game", "src/ui", "src/systems"]
OTHERS = ["src/engine", "src/core", "src/road", "src/platform", "tools/drive"]


def folder_of(path, folders):
    return next((folder for folder in folders if path.startswith(folder + "/")), None)


def ranges(numbers):
    """1 2 3 7 9 10 as "1-3 7 9-10"."""
    parts, start = [], None
    for index, number in enumerate(numbers):
        if start is None:
            start = number
        if index + 1 == len(numbers) or numbers[index + 1] != number + 1:
            parts.append(str(start) if start == number else f"{start}-{number}")
            start = None
    return " ".join(parts)


def main(lines_json, unreached_path):
    with open(lines_json) as source:
        report = json.load(source)
    files = {}
    for entry in report["files"]:
        lines = {}
        for line in entry["lines"]:
            if line.get("gcovr/noncode"):
                continue
            number = line["line_number"]
            lines[number] = max(lines.get(number, 0), line["count"])
        files[entry["file"]] = lines

    totals = {}
    for path, lines in files.items():
        folder = folder_of(path, MEASURED) or folder_of(path, OTHERS)
        if not folder:
            continue
        run = sum(1 for count in lines.values() if count > 0)
        for key in (folder, "together") if folder in MEASURED else (folder,):
            had = totals.setdefault(key, [0, 0])
            had[0] += run
            had[1] += len(lines)

    def row(name, label=None):
        run, total = totals.get(name, [0, 0])
        share = 100.0 * run / total if total else 0.0
        return f"{label or name:<28} {share:6.1f}%  {run:>7} of {total:>7} lines"

    print("lines run by natural play")
    for name in MEASURED:
        print(row(name))
    print(row("together", "game, ui and systems"))
    print("for information:")
    for name in OTHERS:
        if name in totals:
            print(row(name))

    unreached = []
    for path, lines in files.items():
        if not folder_of(path, MEASURED):
            continue
        missed = sorted(number for number, count in lines.items() if count == 0)
        if missed:
            unreached.append((len(missed), len(lines), path, missed))
    unreached.sort(key=lambda item: (-item[0], item[2]))
    with open(unreached_path, "w") as out:
        for missed, total, path, numbers in unreached:
            out.write(f"{path}: {missed} of {total} lines unreached: {ranges(numbers)}\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
