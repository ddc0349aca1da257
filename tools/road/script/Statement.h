#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace lumenar::roads {

/// One line of a road description, not yet evaluated: `verb word key=word { block }`.
struct Statement {
    struct Word {
        std::string key;  ///< empty for a word given by position
        std::string expression;
    };

    std::string verb;
    std::vector<Word> words;
    std::vector<Statement> block;
    std::string place;  ///< "file:line"
};

/// Throws engine::ContentError.
std::vector<Statement> ParseStatements(std::string_view text, const std::string& fileName);

}  // namespace lumenar::roads
