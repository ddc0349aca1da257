/*
 * Parses and prints numbers, cuts and joins text, and converts between UTF-8 and code points. The
 * parsers share one template that trims the text and demands that all of it be the number; failure
 * gives an empty optional. Trimming and lower-casing know ASCII alone.
 */
#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars reads a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12px" stops at the p and gives nothing, as do an empty text and a number out of range.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string ToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, so it prints without a sign.
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string ToText(bool value) { return value ? "True" : "False"; }

std::string ToText(int value) { return std::to_string(value); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseNumber<float>(text);
    // std::from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    // For "  ab " the first kept index is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (const std::string_view word = Trim(text.substr(0, end)); !word.empty()) words.emplace_back(word);
        // After the last word, end + 1 lies past the text, and removing more than its size is
        // undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not texts, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. The search goes
    // on behind each match and never rereads inserted text.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            characters += lead;
            continue;
        }
        // 0xC0 and 0xC1 could start only overlong forms, and leads above 0xF4 lie beyond U+10FFFF.
        const bool isLead = lead >= 0xC2 && lead <= 0xF4;
        int missing = !isLead ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        // Keeps the lead's payload bits. E2 82 AC misses 2 bytes, so the mask is 0x0F and 0x2
        // grows to 0x82, then 0x20AC.
        char32_t character = lead & (0x3F >> missing);
        // Stops in front of a byte that does not continue the sequence, so decoding resumes there
        // after one replacement.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        characters += isLead && missing == 0 ? character : kReplacement;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    static constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t c : characters) {
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // For 0x20AC two bytes follow: the lead is 0xE0 | 0x2 = 0xE2, then come 0x82 and 0xAC.
        text += static_cast<char>(kLeads[following] | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace engine
