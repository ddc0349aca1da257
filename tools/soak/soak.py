#!/usr/bin/env python3
"""Long trials of the whole game through the driver, too slow for the test run. See docs/driver.md."""
import argparse
import json
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
EDITIONS = (["--platform", "android"], ["--platform", "ios"], ["--tv"])
LONGEST_SECONDS = 300
ODD_VALUES = ("", "0", "-1", "1", "7", "999999", "2147483647", "-2147483648", "1e39", "nan", "x", "_", "1_", "1,", "{9}",
              "../../escape")
SAVE_SIGNATURE = b"LUMENAR SAVE 1\n"


class Failed(Exception):
    pass


def command(save, *words):
    return [options.driver, *map(str, words), "--no-draw", "--save-dir", str(save)]


def drive(save, *words, must_succeed=True):
    """Returns the output. A crash or a hang always fails."""
    try:
        done = subprocess.run(command(save, *words), capture_output=True, text=True, errors="replace",
                              timeout=LONGEST_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failed(f"{words} hangs") from None
    if done.returncode not in ((0,) if must_succeed else (0, 1)) or "no input leads on" in done.stderr:
        raise Failed(f"{' '.join(map(str, words))} ended with {done.returncode}\n{done.stderr[-1500:]}")
    return done.stdout


def play(save, script, *words, **how):
    file = save.with_suffix(".play")
    file.write_text(script)
    return drive(save, "script", file, *words, **how)


def report(output):
    return json.loads(output.splitlines()[-1])


def once(script):
    """The save and the output of a script, made at first use."""
    if script not in prepared:
        save = Path(tempfile.mkdtemp(dir=scratch)) / "save"
        prepared[script] = save, play(save, script)
    return prepared[script]


def monkey(number, save):
    """Six minutes in one edition; every other seed is rich."""
    seed, edition = divmod(number, len(EDITIONS))
    riches = f"include {ROOT}/tests/play/monkey/riches.steps\n" if seed % 2 else ""
    figures = report(play(save, riches + "monkey 360", "--seed", seed + 1, *EDITIONS[edition]))
    return f"{figures['runs']} runs, {figures['panels']}"


def kill(number, save):
    """Kills the game while it buys or plays. It must start again owning what it owned between two purchases."""
    script = f"include {HERE}/buying.steps\n"
    settled = re.findall("owned: .*", once(script)[1])
    dice = random.Random(number)
    save.with_suffix(".play").write_text(script)
    with subprocess.Popen(command(save, "script", save.with_suffix(".play")), stdout=subprocess.PIPE, text=True) as game:
        passed = dice.randrange(1, len(settled))
        for _ in range(passed):
            while (line := game.stdout.readline()) and not line.startswith("owned"):
                pass
        time.sleep(dice.expovariate(1 / dice.choice((0.002, 0.02, 0.1))))
        game.kill()
    owned = re.search("owned: .*", play(save, "until panel MainPanel\nowned"))[0]
    if owned not in settled[passed - 1:] or list(save.glob("*.damaged-*")):
        raise Failed(f"after step {passed}, {owned}")
    return f"step {settled.index(owned)}"


def flip_bytes(data, dice):
    data = bytearray(data)
    for _ in range(dice.randint(1, 4)):
        at = dice.randrange(len(data))
        data[at:at + dice.choice((1, 1, 1, 20))] = dice.randbytes(dice.choice((0, 1, 1, 1)))
    return bytes(data)


def mutate_table(text, dice):
    """Mostly leaves the XML sound, so that the values reach the game."""
    for _ in range(dice.randint(1, 6)):
        is_row = dice.random() < 0.3
        spots = list(re.finditer(r"<\w+ [^<>]*/>" if is_row else r'(?<==")[^"]*(?=")|(?<=>)[^<>\s]+(?=<)', text))
        if spots:
            spot = dice.choice(spots[:dice.choice((8, len(spots)))])
            text = text[:spot.start()] + (spot[0] * dice.choice((0, 2)) if is_row else dice.choice(ODD_VALUES)) + text[spot.end():]
    return flip_bytes(text.encode(), dice) if dice.random() < 0.1 else text.encode()


def mutate_save(data, dice):
    """Drops entries and exchanges their values, under a checksum that holds."""
    body, at, fields = data[len(SAVE_SIGNATURE) + 4:], 0, []

    def take(has_length):
        nonlocal at
        start, at = at, at + 4 + (struct.unpack_from("<I", body, at)[0] if has_length else 0)
        return body[start:at]

    device = take(True)
    while at < len(body):
        key, kind = take(True), take(False)
        fields.append((key, kind + take(kind == bytes(4))))
    odd = [struct.pack("<Ii", 1, number) for number in (-1, 99, 2**31 - 1)] + [struct.pack("<II", 0, 1) + b"?"]
    values = [value for _, value in fields] + odd * 4
    body = device + b"".join(key + (dice.choice(values) if dice.random() < 0.25 and b"imei" not in key else value)
                             for key, value in fields if dice.random() > 0.05)
    data = SAVE_SIGNATURE + struct.pack("<I", zlib.crc32(body)) + body
    return flip_bytes(data, dice) if dice.random() < 0.1 else data


def mutate(number, save):
    """The monkey plays on a mutated save or on mutated downloaded tables. Faults may be logged."""
    dice = random.Random(number)
    shutil.copytree(once(f"include {HERE}/buying.steps\nmonkey 200")[0], save)
    if number % 3 == 0:
        (save / "save.dat").write_bytes(mutate_save((save / "save.dat").read_bytes(), dice))
    else:
        (save / "XML").mkdir(exist_ok=True)
        for table in dice.sample(sorted((ROOT / "content/data").glob("*.xml")), 8):
            (save / "XML" / table.name).write_bytes(mutate_table(table.read_text(), dice))
    output = drive(save, "monkey", 60, "--seed", number, "--fps", 20, must_succeed=False)
    if list(save.parent.iterdir()) != [save]:
        raise Failed("something was written beside the save folder")
    return f"{report(output)['faults']} faults"


def slow(number, save):
    """The pilot wins a level at 20 frames a second."""
    return f"{report(drive(save, 'level', number + 1, '--fps', 20))['hits']} hits"


TRIALS = {"monkey": (monkey, 60), "kill": (kill, 200), "mutate": (mutate, 150), "slow": (slow, 30)}


def passes(number):
    folder = Path(tempfile.mkdtemp(prefix=f"soak-{number}-"))
    try:
        print(f"{number}: {trial(number, folder / 'save')}", flush=True)
    except Failed as failure:
        print(f"{number}: FAILED, kept in {folder}: {failure}", flush=True)
        return False
    shutil.rmtree(folder)
    return True


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("trial", choices=TRIALS)
    parser.add_argument("numbers", nargs="*", type=int, help="the cases to run; all by default")
    parser.add_argument("--driver", default=str(ROOT / "build/lumenar-drive"))
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_intermixed_args()
    trial, count = TRIALS[options.trial]
    prepared = {}
    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(passes, options.numbers or range(count)))
    print(f"{sum(results)} of {len(results)} passed")
    sys.exit(not all(results))
