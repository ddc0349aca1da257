/*
 * Turns the text of a road description into a tree of statements by recursive descent over the
 * characters, without a separate token pass. ReadBlock and ReadStatement call each other, one
 * level per '{', and share one cursor and line count. Expressions stay raw text here, and the
 * first problem throws with its file and line.
 */
#include "road/script/Statement.h"

#include <fmt/core.h>

#include "engine/resources/Assets.h"

namespace lumenar::roads {
namespace {

constexpr int kMaxDepth = 64;

class Parser {
public:
    Parser(std::string_view text, const std::string& fileName) : text(text), fileName(fileName) {}

    std::vector<Statement> ReadBlock(int depth) {
        // Bounds the recursion: 64 blocks may be nested, the 65th fails.
        if (depth > kMaxDepth) Fail(line, "blocks are nested too deeply");
        const int firstLine = line;
        std::vector<Statement> statements;
        while (true) {
            SkipBlanks();
            if (AtEnd()) {
                if (depth > 0) Fail(firstLine, "this '{' is never closed");
                return statements;
            }
            if (Accept('}')) {
                if (depth == 0) Fail(line, "this '}' closes nothing");
                return statements;
            }
            if (!Accept('\n') && !Accept(';')) statements.push_back(ReadStatement(depth));
        }
    }

private:
    [[noreturn]] void Fail(int where, std::string_view problem) const {
        throw engine::ContentError(fmt::format("{}:{}: {}", fileName, where, problem));
    }

    bool AtEnd() const { return position == text.size(); }
    bool AtAnyOf(std::string_view characters) const { return !AtEnd() && characters.find(text[position]) != text.npos; }

    // Moves the cursor for the whole parser, which keeps the line count right. Must not be called
    // at the end of the text.
    char Take() {
        if (text[position] == '\n') ++line;
        return text[position++];
    }

    bool Accept(char wanted) {
        if (AtEnd() || text[position] != wanted) return false;
        Take();
        return true;
    }

    void SkipBlanks() {
        while (AtAnyOf(" \t\r")) Take();
        if (!AtAnyOf("#")) return;
        while (!AtEnd() && !AtAnyOf("\n")) Take();
    }

    /// Blanks end a word, except inside brackets or quotes and after a comma.
    std::string ReadWord() {
        const int firstLine = line;
        std::string word;
        int brackets = 0;
        bool isQuoted = false;
        while (!AtEnd()) {
            const bool isOpen = isQuoted || brackets > 0;
            // Drops blanks and newlines after a comma, so "(1,2), (3,4)" becomes the single word
            // "(1,2),(3,4)", even across lines.
            if (!isOpen && word.ends_with(',') && AtAnyOf(" \t\r\n")) {
                Take();
                continue;
            }
            if (!isOpen && AtAnyOf(" \t\r\n;{}")) break;
            word += Take();
            if (word.back() == '"') isQuoted = !isQuoted;
            // Brackets inside quotes are text and don't count. A stray ')' makes the count
            // negative, which fails below.
            if (!isQuoted) brackets += (word.back() == '(') - (word.back() == ')');
        }
        if (isQuoted || brackets != 0) Fail(firstLine, "a bracket or quote is not closed");
        return word;
    }

    // "width=3" gives key "width" and expression "3". Words such as "a==b", "a<=b" or "f(x=1)"
    // keep an empty key, because a comparison, bracket or quote comes first.
    static Statement::Word SplitKey(std::string word) {
        const std::size_t mark = word.find_first_of("=<>!(\"");
        if (mark == word.npos || mark == 0 || word[mark] != '=' || word.substr(mark, 2) == "==") return {"", word};
        return {word.substr(0, mark), word.substr(mark + 1)};
    }

    Statement ReadStatement(int depth) {
        Statement statement;
        // Taken before any word is read, since words can run over several lines.
        statement.place = fmt::format("{}:{}", fileName, line);
        statement.verb = ReadWord();
        // ReadBlock has already consumed newlines, ';' and '}', so only a '{' can leave the verb
        // empty.
        if (statement.verb.empty()) Fail(line, "a '{' belongs on the line of its statement");
        // Leaves a '}' unread for the enclosing ReadBlock. A '#' starts a comment only between
        // words; inside one it is kept.
        for (SkipBlanks(); !AtEnd() && !AtAnyOf("\n;{}"); SkipBlanks()) statement.words.push_back(SplitKey(ReadWord()));
        if (Accept('{')) statement.block = ReadBlock(depth + 1);
        return statement;
    }

    std::string_view text;
    // Both the text and the name must outlive the parser.
    const std::string& fileName;
    std::size_t position = 0;
    int line = 1;
};

}  // namespace

std::vector<Statement> ParseStatements(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).ReadBlock(0);
}

}  // namespace lumenar::roads
