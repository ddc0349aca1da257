"""Joins files of key=text lines into one language table. The recipe lists them, one pattern a line."""
from ..source import ContentError, locate


def meaningful_lines(text):
    for number, line in enumerate(text.splitlines(), 1):
        line = line.strip()
        if line and not line.startswith("#"):
            yield number, line


def entries(source, path):
    for number, line in meaningful_lines(source.read(path)):
        key, separator, text = line.partition("=")
        if not key or not separator:
            raise ContentError(locate(source.roots, path), number, "expected key=text")
        yield number, key.strip(), text.strip()


def bake(source):
    texts, origins = {}, {}
    for _, pattern in meaningful_lines(source.text):
        for path in source.find(str(source.path.parent / pattern)):
            for number, key, text in entries(source, path):
                origins.setdefault(key, f"{path}:{number}")
                if texts.setdefault(key, text) != text:
                    raise ContentError(locate(source.roots, path), number,
                                       f"expected a new key, but {origins[key]} gives '{key}' another text")
    table = "".join(f"{key}={text}\n" for key, text in texts.items())
    return {source.path.with_suffix(".txt"): table.encode()}
