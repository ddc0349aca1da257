"""Decides what is out of date, bakes it in parallel and keeps the output folder free of leftovers."""
import functools
import importlib
import json
import os
from pathlib import Path

from . import BAKERS
from .cache import Cache, write_whole
from .source import ContentError, Source, digest, locate, matches

MANIFEST = ".baked.json"


@functools.cache
def code_hash(baker):
    """Changes whenever the code that decides this baker's output does."""
    package = Path(__file__).parent
    return digest(*(file.read_bytes() for file in [package / "source.py", *sorted((package / baker).rglob("*.py"))]))


def baker_of(path):
    return BAKERS.get(os.path.splitext(path)[1])


def bake_one(roots, path):
    """(dependencies, outputs), or the ContentError that stopped it."""
    source = Source(roots, path)
    try:
        outputs = importlib.import_module(f"{__package__}.{baker_of(path)}").bake(source)
    except ContentError as error:
        return error
    return source.dependencies, {str(name): bytes(data) for name, data in outputs.items()}


class Build:
    """One pass over the first of `roots`; the others only supply includes."""

    def __init__(self, roots, output):
        self.roots = roots
        self.output = output
        self.cache = Cache()
        self.hash_of = functools.cache(self._hash_of)
        self.records = {}

    def run(self):
        """Returns the errors found. A recipe that fails keeps its last good outputs and is tried again next time."""
        previous = self._read_manifest()
        pending = []
        for path in self._recipes():
            if path in previous and self._is_current(path, previous[path]):
                self.records[path] = previous[path]
            elif cached := self.cache.load(self._key(path), self.hash_of):
                self._install(path, *cached)
            else:
                pending.append(path)

        errors = []
        for path, result in zip(pending, self._bake(pending)):
            if isinstance(result, ContentError):
                errors.append(result)
                if path in previous:
                    self.records[path] = {**previous[path], "key": None}
            else:
                self.cache.store(self._key(path), *result)
                self._install(path, *result)

        errors += self._clashes()
        if self.records != previous:
            self._remove_leftovers(previous)
            write_whole(self.output / MANIFEST, json.dumps(self.records, sort_keys=True).encode())
            self.cache.prune()
        return list(dict.fromkeys(map(str, errors)))

    def _recipes(self):
        root = self.roots[0]
        return sorted(Path(folder, name).relative_to(root).as_posix()
                      for folder, _, names in os.walk(root) for name in names if baker_of(name))

    def _hash_of(self, path):
        if "*" in path:
            return digest(*matches(self.roots, path))
        file = locate(self.roots, path)
        return digest(file.read_bytes()) if file else None

    def _key(self, path):
        return digest(code_hash(baker_of(path)), path, self.hash_of(path))

    def _is_current(self, path, record):
        return (record["key"] == self._key(path)
                and all(self.hash_of(name) == known for name, known in record["dependencies"].items())
                and all((self.output / name).is_file() for name in record["outputs"]))

    def _bake(self, paths):
        job = functools.partial(bake_one, self.roots)
        if len(paths) < 2:
            yield from map(job, paths)
            return
        from concurrent.futures import ProcessPoolExecutor  # slow to import, and most runs have nothing to bake
        with ProcessPoolExecutor(min(len(paths), os.cpu_count() or 1)) as pool:
            yield from pool.map(job, paths)

    def _install(self, path, dependencies, outputs):
        for name, data in outputs.items():
            file = self.output / name
            # An unchanged file keeps its date, so later build steps that read it stay up to date.
            if not file.is_file() or file.read_bytes() != data:
                write_whole(file, data)
        self.records[path] = {"key": self._key(path), "dependencies": dependencies, "outputs": sorted(outputs)}

    def _read_manifest(self):
        try:
            return json.loads((self.output / MANIFEST).read_bytes())
        except (OSError, ValueError):
            return {}

    def _remove_leftovers(self, previous):
        def outputs(records):
            return {name for record in records.values() for name in record["outputs"]}

        for name in outputs(previous) - outputs(self.records):
            (self.output / name).unlink(missing_ok=True)

    def _clashes(self):
        makers, errors = {}, []
        for path, record in sorted(self.records.items()):
            for name in record["outputs"] if record["key"] else ():
                if makers.setdefault(name, path) != path:
                    errors.append(ContentError(self.roots[0] / path, 1,
                                               f"expected outputs of its own, but {makers[name]} also makes {name}"))
                    # The file holds whichever was written last, so both are installed again once this is mended.
                    for maker in (path, makers[name]):
                        self.records[maker] = {**self.records[maker], "key": None}
        return errors
