/*
 * Regroups bytes into six-bit letters and back, as Base64 does but with its own alphabet and no
 * padding. `Encode` and `Decode` must change together, or stored text becomes unreadable.
 */
#include "core/preferences/MD5Code.h"

#include <cstdint>

#include "core/text/StringUtil.h"

namespace lumenar {
namespace {

/// The alphabet is the 64 codes from '?' to '~'.
constexpr std::uint8_t kAlphabetOffset = '?';
constexpr int kGroupBits = 6;
constexpr int kByteBits = 8;

// The remainder keeps the low six bits, discarding bits of letters already written.
char ToLetter(unsigned bits) { return static_cast<char>(kAlphabetOffset + bits % (1u << kGroupBits)); }

}  // namespace

std::string MD5Code::Encode(std::string_view source) {
    std::string letters;
    unsigned bits = 0;
    int pending = 0;
    for (const std::uint8_t byte : source) {
        bits = bits << kByteBits | byte;
        for (pending += kByteBits; pending >= kGroupBits; pending -= kGroupBits) {
            letters += ToLetter(bits >> (pending - kGroupBits));
        }
    }
    // Fills the last letter with zero bits: "A" is 01000001, split into 010000 and 010000, giving
    // "OO".
    if (pending > 0) letters += ToLetter(bits << (kGroupBits - pending));
    return letters;
}

std::string MD5Code::Decode(std::string_view source) {
    const auto value = [source](std::size_t index) {
        return static_cast<std::uint8_t>(source[index] - kAlphabetOffset);
    };
    // Rounding down drops the filler: two letters make one byte, and "OO" yields 64 + 1 = 65.
    std::string bytes(source.size() * 3 / 4, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Each byte straddles two letters; four letters make three bytes.
        const std::size_t first = i + i / 3;
        const int shift = 2 * static_cast<int>(i % 3 + 1);
        bytes[i] = static_cast<char>((value(first) << shift) + (value(first + 1) >> (kGroupBits - shift)));
    }
    return StringUtil::ASCIIGetString(StringUtil::AsBytes(bytes));
}

}  // namespace lumenar
