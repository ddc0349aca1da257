/*
 * Keeps one byte total per kind, which the tallies of that kind adjust through a shared pointer. A
 * tally joins its total on construction and takes its share out on destruction.
 */
#include "engine/base/MemoryTally.h"

#include <map>
#include <memory>

namespace engine {
namespace {

/// Never destroyed, because tallies of statics still leave it while the program ends.
std::map<std::string, std::size_t, std::less<>>& Kinds() {
    static auto& kinds = *std::make_unique<std::map<std::string, std::size_t, std::less<>>>().release();
    return kinds;
}

// The pointer stays valid as kinds are added, because a std::map never moves its elements.
std::size_t* TotalOf(const char* kind) {
    std::map<std::string, std::size_t, std::less<>>& kinds = Kinds();
    const auto found = kinds.find(std::string_view(kind));
    return &(found != kinds.end() ? found->second : kinds.emplace(kind, 0).first->second);
}

}  // namespace

MemoryTally::MemoryTally(const char* kind) : total(TotalOf(kind)) {}

MemoryTally::MemoryTally(const MemoryTally& other) : total(other.total) { Set(other.bytes); }

MemoryTally& MemoryTally::operator=(const MemoryTally& other) {
    if (this == &other) return *this;
    // Leaves the old kind's total before the pointer changes.
    Set(0);
    total = other.total;
    Set(other.bytes);
    return *this;
}

MemoryTally::~MemoryTally() { Set(0); }

// With a total of 100, 30 of it from here, Set(50) gives 120.
void MemoryTally::Set(std::size_t value) {
    *total = *total - bytes + value;
    bytes = value;
}

std::vector<std::pair<std::string, std::size_t>> MemoryTally::Totals() { return {Kinds().begin(), Kinds().end()}; }

}  // namespace engine
