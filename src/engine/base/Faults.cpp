/*
 * Keeps a count of all faults and a capped list of distinct texts. Each text is printed and logged
 * as it enters the list.
 */
#include "engine/base/Faults.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMostTexts = 500;

int count = 0;
std::vector<std::string> texts;

}  // namespace

void Faults::Report(std::string_view text) {
    // Counted before the early return, so repeats and texts past the cap still raise the count.
    ++count;
    // A fault in a step repeats every frame; once is enough to read.
    if (texts.size() >= kMostTexts || std::ranges::find(texts, text) != texts.end()) return;
    texts.emplace_back(text);
    fmt::print(stderr, "fault: {}\n", text);
    Log::Error(text);
}

void Faults::ReportCurrentException(std::string_view where) {
    try {
        // Rethrows the exception in flight to learn its type; with none in flight the program
        // terminates.
        throw;
    } catch (const std::exception& error) {
        Report(where.empty() ? error.what() : fmt::format("{}: {}", where, error.what()));
    } catch (...) {
        Report(fmt::format("{}: unknown exception", where));
    }
}

int Faults::Count() { return count; }

const std::vector<std::string>& Faults::Texts() { return texts; }

void Faults::Clear() {
    count = 0;
    texts.clear();
}

}  // namespace engine
