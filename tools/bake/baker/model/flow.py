"""Variables, conditions, loops, macros and includes: what any block of a recipe may hold."""
import posixpath

from ..source import locate
from .syntax import Arguments, parse

MAX_DEPTH = 40


class Flow:
    def __init__(self, source):
        self.source = source
        self.macros = {}
        self._paths = {str(source.file): str(source.path)}
        self._included = set()

    def run(self, block, variables):
        """Yields the Arguments of every statement that is left once the flow of control is followed."""
        settled = None  # whether a branch of the current if-chain has run; None outside a chain
        for statement in block:
            arguments, keyword = Arguments(statement, variables), statement.keyword
            if keyword in ("if", "elif", "else"):
                if keyword != "if" and settled is None:
                    raise statement.error("an 'if' before it")
                if keyword == "if" or not settled:
                    settled = keyword == "else" or self._holds(arguments)
                    if settled:
                        yield from self.run(statement.block, variables)
                continue
            settled = None
            if keyword == "let":
                self._let(arguments)
            elif keyword == "for":
                yield from self._loop(arguments)
            elif keyword == "macro":
                self.macros[arguments.text("name", bare=True)] = statement
            elif keyword == "include":
                yield from self.run(self._include(arguments), variables)
            else:
                yield arguments

    def run_flat(self, block, variables):
        """As `run`, with macro calls replaced by their bodies: for blocks in which a call places nothing."""
        for arguments in self.run(block, variables):
            if arguments.statement.keyword in self.macros:
                body = self.call(arguments)
                arguments.finish()
                yield from self.run_flat(*body)
            else:
                yield arguments

    def call(self, arguments):
        """Takes a macro's parameters from a call. Returns its body and the variables that the body sees."""
        macro = self.macros[arguments.statement.keyword]
        variables = {**arguments.variables, "_depth": arguments.variables.get("_depth", 0) + 1}
        if variables["_depth"] > MAX_DEPTH:
            raise arguments.error("a macro that stops calling itself")
        for name in macro.words[1:]:
            variables[name] = arguments.evaluate(arguments.word(name, bare=True, required=True))
        for name, default in macro.options.items():
            word = arguments.word(name, bare=True)
            variables[name] = arguments.evaluate(word) if word else Arguments(macro, variables).evaluate(default)
        return macro.block, variables

    def load(self, path):
        """The statements of a content file: none if it was loaded before, None if it is missing."""
        if path in self._included:
            return []
        text = self.source.read(path)
        if text is None:
            return None
        self._included.add(path)
        file = str(locate(self.source.roots, path))
        self._paths[file] = path
        return parse(file, text)

    def _include(self, arguments):
        name = arguments.text("file", bare=True)
        arguments.finish()
        beside = posixpath.join(posixpath.dirname(self._paths[arguments.statement.file]), name)
        for path in (beside, name):
            if (block := self.load(posixpath.normpath(path))) is not None:
                return block
        raise arguments.error(f"a file beside this one or below the content folder, found no '{name}'")

    @staticmethod
    def _holds(arguments):
        if arguments.options or not arguments.words:
            raise arguments.error("a condition, such as grade==2")
        return bool(arguments.evaluate(" ".join(arguments.words)))

    @staticmethod
    def _let(arguments):
        if arguments.words or not arguments.options or arguments.statement.block:
            raise arguments.error("name=value, with no spaces outside brackets")
        for name, word in arguments.options.items():
            arguments.variables[name] = arguments.evaluate(word)

    def _loop(self, arguments):
        if len(arguments.words) < 3 or arguments.words[1] != "in" or arguments.options:
            raise arguments.error("NAME in FIRST..LAST, or NAME in VALUE VALUE ...")
        names, _, *arguments.words = arguments.words
        arguments.words = ["range({},({})+1)".format(*word.split("..")) if ".." in word else word
                           for word in arguments.words]
        names = names.split(",")
        for value in arguments.values():
            if len(names) > 1 and not (isinstance(value, tuple) and len(value) == len(names)):
                raise arguments.error(f"{len(names)} values at a time")
            arguments.variables.update(zip(names, value if len(names) > 1 else [value]))
            yield from self.run(arguments.statement.block, arguments.variables)
