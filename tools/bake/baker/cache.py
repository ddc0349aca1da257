"""Baked results kept in the user's cache folder, so that another checkout or build folder gets them for free."""
import json
import os
import time
from pathlib import Path

from .source import digest

KEEP_SECONDS = 14 * 24 * 3600


def write_whole(file, data):
    """Writes so that a reader, or an interrupted run, never finds half a file."""
    file.parent.mkdir(parents=True, exist_ok=True)
    temporary = file.with_name(f".{file.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(file)


class Cache:
    """A recipe's key leads to the files it read; the key and their contents lead to its outputs.

    The cache is only a short cut: whatever is missing, damaged or cannot be written is baked again.
    """

    def __init__(self):
        self.folder = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "lumenar" / "bake"

    def load(self, key, hash_of):
        """(dependencies, outputs), or None. `hash_of` gives the present hash of a content path."""
        try:
            dependencies = {path: hash_of(path) for path in json.loads((self.folder / key).read_bytes())}
            header, _, data = self._entry(key, dependencies).read_bytes().partition(b"\n")
            checksum, spans = json.loads(header)
        except (OSError, ValueError):
            return None
        if digest(data) != checksum:
            return None
        return dependencies, {path: data[start:end] for path, (start, end) in spans.items()}

    def store(self, key, dependencies, outputs):
        spans, end = {}, 0
        for path, data in outputs.items():
            spans[path] = (end, end + len(data))
            end += len(data)
        data = b"".join(outputs.values())
        try:
            write_whole(self._entry(key, dependencies), json.dumps([digest(data), spans]).encode() + b"\n" + data)
            write_whole(self.folder / key, json.dumps(sorted(dependencies)).encode())
        except OSError:
            pass

    def prune(self):
        try:
            for entry in os.scandir(self.folder):
                if entry.stat().st_mtime < time.time() - KEEP_SECONDS:
                    os.unlink(entry.path)
        except OSError:
            pass

    def _entry(self, key, dependencies):
        return self.folder / digest(key, json.dumps(dependencies, sort_keys=True))
