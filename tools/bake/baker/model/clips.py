"""Poses and clips. A pose maps node names to changes from rest: {"rot": degrees, "move": offset, "scale": factors}."""
import bisect
import math
from typing import NamedTuple

from . import maths
from .model import other_side

REST = {"rot": maths.ZERO, "move": maths.ZERO, "scale": maths.ONE}
MIRRORING = {"rot": (1, -1, -1), "move": (-1, 1, 1), "scale": (1, 1, 1)}
FLOWING = "flow"
EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "inout": maths.smoothstep,
    "snap": lambda t: 1 - (1 - t) ** 4,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
    "spring": lambda t: 1 - (1 - t) ** 2 * math.cos(t * 4 * math.pi),
    "bounce": lambda t: 1 - (1 - t) ** 2 * abs(math.cos(t * 2.5 * math.pi)),
    "step": math.floor,
}


class Key(NamedTuple):
    time: float
    value: tuple
    ease: str  # how it is reached from the key before


def mirrored(pose):
    return {other_side(name): {channel: tuple(a * b for a, b in zip(value, MIRRORING[channel]))
                               for channel, value in change.items()} for name, change in pose.items()}


def _overlay(pose, other):
    for name, change in other.items():
        pose[name] = {**pose.get(name, {}), **change}


def _slope(before, key, after, axis):
    """Smooth through a key, but flat at a turning point, so that motion never overshoots what was posed."""
    if not before or not after:
        return 0
    into = (key.value[axis] - before.value[axis]) / (key.time - before.time)
    out = (after.value[axis] - key.value[axis]) / (after.time - key.time)
    return 2 * into * out / (into + out) if into * out > 0 else 0


def _sample(keys, time):
    index = bisect.bisect_right(keys, time, key=lambda key: key.time)
    if index in (0, len(keys)):
        return keys[max(index - 1, 0)].value
    before, start, end, after = [None, *keys, None][index - 1:index + 3]
    span = end.time - start.time
    t = (time - start.time) / span
    if end.ease != FLOWING:
        return maths.lerp(start.value, end.value, EASES[end.ease](t))
    return tuple(value + span * t * (1 - t) * ((1 - t) * _slope(before, start, end, axis)
                                               - t * _slope(start, end, after, axis))
                 for axis, value in enumerate(maths.lerp(start.value, end.value, maths.smoothstep(t))))


class Clip:
    def __init__(self, name, length, loops):
        self.name = name
        self.length = length
        self.loops = loops
        self.events = []
        self.tracks = {}   # (node name, channel) -> keys
        self.motions = {}  # (node name, channel) -> [(amount, function of the clip's progress)], added to the keys

    def channels(self):
        return self.tracks.keys() | self.motions.keys()

    def value(self, name, channel, time):
        keys = self.tracks.get((name, channel))
        value = _sample(keys, time) if keys else REST[channel]
        for amount, curve in self.motions.get((name, channel), ()):
            value = maths.add(value, maths.times(amount, curve(time / self.length)))
        return value

    def pose(self, time):
        pose = {}
        for name, channel in self.channels():
            pose.setdefault(name, {})[channel] = self.value(name, channel, time)
        return pose

    def set_keys(self, keys):
        """Keys are (time, pose, ease, is_whole). A whole key puts what it does not mention at rest."""
        for name, channel in {(name, channel) for _, pose, _, _ in keys for name in pose for channel in pose[name]}:
            by_time = {time: Key(time, pose.get(name, {}).get(channel, REST[channel]), ease)
                       for time, pose, ease, is_whole in keys if is_whole or channel in pose.get(name, ())}
            track = sorted(by_time.values())
            if self.loops:
                track = self._wrapped(track)
            elif track[0].time > 0:
                track.insert(0, Key(0, REST[channel], FLOWING))
            self.tracks[name, channel] = track

    def _wrapped(self, track):
        earlier = [key._replace(time=key.time - self.length) for key in track]
        later = [key._replace(time=key.time + self.length) for key in track]
        return ([key for key in earlier if key.time < track[0].time - 1e-6] + track
                + [key for key in later if key.time > track[-1].time + 1e-6])


class Choreographer:
    """Reads `pose` and `clip` blocks. Poses belong to the file, so several models can share them."""

    def __init__(self, flow):
        self.flow = flow
        self.poses = {"rest": {}}
        self.mentions = []  # (node name, statement) of the clips read since the list was last cleared

    def define_pose(self, arguments):
        name = arguments.text("name", bare=True)
        self.poses[name] = self.read_pose(arguments)

    def read_pose(self, arguments):
        """The poses that the remaining words name, overlaid by the lines of the block."""
        is_mirrored, pose = arguments.flag("mirrored"), {}
        while arguments.words:
            _overlay(pose, self.poses[arguments.choice("pose", self.poses, None, bare=True)])
        arguments.finish(takes_block=True)
        for line in self.flow.run_flat(arguments.statement.block, dict(arguments.variables)):
            _overlay(pose, self._read_change(line, line.interpolate(line.statement.keyword)))
            line.finish()
        return mirrored(pose) if is_mirrored else pose

    def read_clip(self, arguments):
        loops = arguments.flag("loop")
        clip = Clip(arguments.text("name", bare=True), arguments.positive("length", bare=True), loops)
        usual_ease = arguments.choice("ease", [FLOWING, *EASES], FLOWING)
        arguments.finish(takes_block=True)
        keys = []
        for line in self.flow.run_flat(arguments.statement.block, dict(arguments.variables)):
            keyword = line.statement.keyword
            if keyword == "key":
                time, ease = self._read_time(line, clip), line.choice("ease", [FLOWING, *EASES], usual_ease)
                is_whole = any(word != "mirrored" for word in line.words)
                pose = self.read_pose(line)
                keys.append((time, pose, ease, is_whole))
                self.mentions += [(name, line.statement) for name in pose]
            elif keyword in ("wave", "spin"):
                self._read_motion(line, clip)
            elif keyword == "event":
                clip.events.append(self._read_event(line, clip))
            else:
                raise line.error("key, wave, spin or event in a clip")
        clip.set_keys(keys)
        clip.events.sort(key=lambda event: event["time"])
        return clip

    @staticmethod
    def _read_change(line, name):
        """`Arm_*` stands for Arm_R as written and Arm_L mirrored."""
        change = {"rot": line.vector("rot", None, bare=True), "move": line.vector("move", None),
                  "scale": line.size("scale", None)}
        change = {channel: tuple(value) for channel, value in change.items() if value}
        if not change:
            raise line.error("angles, move= or scale=")
        if not name.endswith("_*"):
            return {name: change}
        right = {name[:-1] + "R": change}
        return {**right, **mirrored(right)}

    @staticmethod
    def _read_time(line, clip):
        word = line.word("time", bare=True, required=True)
        line.options["time"] = word.removesuffix("%")
        time = line.number("time") * (clip.length / 100 if word.endswith("%") else 1)
        if not 0 <= time <= clip.length + 1e-6:
            raise line.error(f"a time between 0 and {clip.length:g}, found {time:g}")
        return round(time, 6)

    def _read_event(self, line, clip):
        event = {"time": self._read_time(line, clip), "method": line.text("method", bare=True)}
        if (argument := line.text("argument", None, bare=True)) is not None:
            event["argument"] = argument
        line.finish()
        return event

    def _read_motion(self, line, clip):
        pose = self._read_change(line, line.text("node", bare=True))
        if line.statement.keyword == "wave":
            cycles, phase = line.number("cycles", 1), line.number("phase", 0)

            def curve(progress):
                return math.sin(math.tau * (progress * cycles + phase))
        else:
            curve = EASES["linear"]
        line.finish()
        for name, change in pose.items():
            self.mentions.append((name, line.statement))
            for channel, amount in change.items():
                clip.motions.setdefault((name, channel), []).append((amount, curve))
