#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The bytes one thing holds, counted in the total of its kind for as long as it lives: the memory account that a
/// frame profile prints. A copy counts the same bytes again, as it holds its own.
class MemoryTally {
public:
    /// `kind` names what is counted, as "textures, processor side"; it must outlive the program.
    explicit MemoryTally(const char* kind);
    MemoryTally(const MemoryTally& other);
    MemoryTally& operator=(const MemoryTally& other);
    ~MemoryTally();

    void Set(std::size_t value);
    std::size_t Bytes() const { return bytes; }

    /// Every kind counted so far, by name, with its bytes now.
    static std::vector<std::pair<std::string, std::size_t>> Totals();

private:
    std::size_t* total;
    std::size_t bytes = 0;
};

}  // namespace engine
