"""What a baker is given, and how it complains."""
import hashlib
from pathlib import PurePosixPath


class ContentError(Exception):
    """A mistake in a recipe. The message says what was expected."""

    def __init__(self, file, line, message):
        super().__init__(file, line, message)

    def __str__(self):
        return "{}:{}: error: {}".format(*self.args)


def digest(*parts):
    joined = b"\0".join(part if isinstance(part, bytes) else part.encode() for part in parts)
    return hashlib.sha1(joined).hexdigest()


def locate(roots, path):
    """The file that a content path names, in the first root that has it; None if there is none."""
    return next((root / path for root in roots if (root / path).is_file()), None)


def matches(roots, pattern):
    """The content paths that fit a pattern with "*", sorted."""
    return sorted({file.relative_to(root).as_posix() for root in roots for file in root.glob(pattern)})


class Source:
    """One recipe. `path` is relative to the content folder, `file` is for messages, `text` is what it holds."""

    def __init__(self, roots, path):
        self.roots = roots
        self.path = PurePosixPath(path)
        self.dependencies = {}
        self.file = locate(roots, path)
        self.text = self.read(path)

    def read(self, path):
        """The text of another content file, or None if it is missing. A change to it bakes this recipe again."""
        file = locate(self.roots, path)
        data = file.read_bytes() if file else None
        self.dependencies[str(path)] = None if data is None else digest(data)
        return None if data is None else data.decode("utf-8", errors="replace")

    def find(self, pattern):
        """The content paths that fit a pattern with "*". A file that comes or goes bakes this recipe again."""
        paths = matches(self.roots, pattern)
        self.dependencies[pattern] = digest(*paths)
        return paths
