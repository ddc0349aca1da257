#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The two fields that saves and bundles are made of: little-endian 32-bit words, and texts led by their length.
/// A `Take` removes what it reads from the front of `input`, and gives nothing when the input ends too early.
namespace engine::packing {

inline constexpr std::size_t kWordSize = 4;

inline void PutWord(std::string& output, std::uint32_t word) {
    for (std::size_t i = 0; i < kWordSize; ++i) output += static_cast<char>(word >> (8 * i));
}

inline void PutText(std::string& output, std::string_view text) {
    PutWord(output, static_cast<std::uint32_t>(text.size()));
    output += text;
}

inline std::optional<std::uint32_t> TakeWord(std::string_view& input) {
    if (input.size() < kWordSize) return std::nullopt;
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < kWordSize; ++i) word |= std::uint32_t{static_cast<unsigned char>(input[i])} << (8 * i);
    input.remove_prefix(kWordSize);
    return word;
}

inline std::optional<std::string_view> TakeText(std::string_view& input) {
    const auto length = TakeWord(input);
    if (!length || *length > input.size()) return std::nullopt;
    const std::string_view text = input.substr(0, *length);
    input.remove_prefix(*length);
    return text;
}

}  // namespace engine::packing
