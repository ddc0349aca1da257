/*
 * Converts text to and from Base64, and parses and prints dates, numbers and enumerator names.
 * Decoding to text runs through DecodeFrom64ToByteArray and then ASCIIGetString. RequireInt is the
 * strict number reader behind the date parsing here and in DateUtil. FindEnumerator serves the
 * enum templates of the header and matches names with Compare.
 */
#include "core/text/StringUtil.h"

#include <openssl/evp.h>

#include <algorithm>

#include "core/preferences/ConfigParams.h"

namespace lumenar {

using engine::ToText;

// Three bytes, or a begun group of three, become four letters: 4 bytes give (4 + 2) / 3 * 4 = 8.
std::string StringUtil::EncodeTo64(std::span<const std::uint8_t> bytes) {
    // OpenSSL also writes a terminator, for which a string always has room.
    std::string encoded((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), bytes.data(), static_cast<int>(bytes.size()));
    return encoded;
}

StringUtil::Bytes StringUtil::DecodeFrom64ToByteArray(std::string_view encodedData) {
    const std::string letters = engine::Join(engine::Words(encodedData), "");
    if (letters.empty()) return {};
    // Counts from the first equals sign to the end. Without one, find gives npos, which min cuts
    // to the size, so the padding is 0.
    const std::size_t padding = letters.size() - std::min(letters.find('='), letters.size());
    // The last letter is tested too, because "AB=C" also counts as a padding of 2 but has a letter
    // after the sign.
    const bool isWellPadded = letters.size() % 4 == 0 && padding <= 2 && (padding == 0 || letters.back() == '=');
    Bytes bytes(letters.size() / 4 * 3);
    // OpenSSL counts the padding as decoded zero bytes, so the result is compared with the full
    // size and shortened afterwards: "TQ==" decodes to 3 bytes, of which 1 stays.
    if (!isWellPadded ||
        EVP_DecodeBlock(bytes.data(), AsBytes(letters).data(), static_cast<int>(letters.size())) != std::ssize(bytes)) {
        throw std::invalid_argument("The text is not Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string StringUtil::DecodeFrom64(std::string_view encodedData) {
    return ASCIIGetString(DecodeFrom64ToByteArray(encodedData));
}

std::string StringUtil::ASCIIGetString(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Plain ASCII is valid UTF-8 and is copied as it is. Other bytes are decoded and encoded
    // again, which replaces the invalid sequences.
    const bool isAscii = std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte < 0x80; });
    return isAscii ? std::string(text) : engine::EncodeUtf8(engine::DecodeUtf8(text));
}

bool StringUtil::Compare(std::string_view str1, std::string_view str2, bool ignoreCase) {
    return ignoreCase ? engine::ToLower(str1) != engine::ToLower(str2) : str1 != str2;
}

// Keeps the order and the duplicates of `values`. The match is exact, case included, and an empty
// `validValues` keeps nothing.
std::vector<std::string> StringUtil::FilterStringArray(std::span<const std::string> values,
                                                       std::span<const std::string> validValues) {
    std::vector<std::string> kept;
    for (const std::string& value : values) {
        if (std::ranges::find(validValues, value) != validValues.end()) kept.push_back(value);
    }
    return kept;
}

void StringUtil::SortStringArray(std::span<std::string> strings) {
    // A stable sort, so strings that differ in case alone stay in their given order.
    std::ranges::stable_sort(strings, {}, engine::ToLower);
}

engine::DateTime StringUtil::FromStringToDate(std::string_view date) {
    const std::vector<std::string> parts = engine::Split(date, '/');
    // The parts may have any length, so "5/3/2016" is read here, while DateUtil wants two digits
    // for day and month.
    if (parts.size() != 3) return {};
    return {RequireInt(parts[2]), RequireInt(parts[1]), RequireInt(parts[0])};
}

int StringUtil::RequireInt(std::string_view text) {
    if (const auto number = engine::ParseInt(text)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is no whole number", text));
}

std::string StringUtil::FormatNumbers(int num) {
    constexpr int kThousand = 1000, kMillion = kThousand * kThousand;
    const std::string& separator = ConfigParams::Instance().thousandsSeparator;
    // Negative numbers leave here too, being less than a thousand.
    if (num < kThousand) return ToText(num);
    // Later groups are filled up with zeros: 1005 is cut into 1 and 5 and must read "1,005".
    if (num < kMillion) return fmt::format("{}{}{:03}", num / kThousand, separator, num % kThousand);
    // Argument 0, the separator, is used twice. For 1234567 the groups are 1, then 1234 % 1000 =
    // 234, then 567.
    return fmt::format("{1}{0}{2:03}{0}{3:03}", separator, num / kMillion, num / kThousand % kThousand,
                       num % kThousand);
}

// A negative number takes its sign once, in front: cut apart with their signs, -2.5 would read "-2.-50".
std::string StringUtil::FormatNumbers(float num) {
    const float size = std::abs(num);
    const int whole = engine::FloorToInt(size);
    const int hundredths = engine::FloorToInt((size - std::floor(size)) * 100);
    // The sign is dropped when both printed parts are zero, so -0.001 reads as zero without a
    // minus.
    const bool isNegative = num < 0 && (whole != 0 || hundredths != 0);
    return fmt::format("{}{}{}{:02}", isNegative ? "-" : "", whole, ConfigParams::Instance().decimalSeparator,
                       hundredths);
}

std::string StringUtil::ToString(Vec3 v) { return fmt::format("({}, {}, {})", ToText(v.x), ToText(v.y), ToText(v.z)); }

std::string StringUtil::ToString(Quat q) {
    return fmt::format("({}, {}, {}, {})", ToText(q.x), ToText(q.y), ToText(q.z), ToText(q.w));
}

std::string StringUtil::ToString(const Component& component) {
    return fmt::format("{} ({})", component.node->Name(), component.GetType().name);
}

std::optional<int> StringUtil::FindEnumerator(std::span<const std::string> names, std::string_view value,
                                              bool ignoreCase) {
    // The engine's list of names begins at the value -1.
    for (int i = 0; i < std::ssize(names); ++i) {
        // Compare is true on a difference, hence the negation. Empty entries are passed over, so
        // an empty value finds nothing. A match at index 3 returns 2, and of equal names the first
        // wins.
        if (!names[i].empty() && !Compare(names[i], value, ignoreCase)) return i - 1;
    }
    return std::nullopt;
}

}  // namespace lumenar
