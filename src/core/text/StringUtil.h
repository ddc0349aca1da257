#pragma once
#include <cstdint>
#include <span>

#include "core/Vocabulary.h"
#include "engine/base/DateTime.h"

namespace lumenar {

/// Text to bytes and Base64 and back, comparisons, and the text forms of dates, numbers and vectors.
class StringUtil {
public:
    using Bytes = std::vector<std::uint8_t>;

    static std::string EncodeTo64(std::span<const std::uint8_t> bytes);
    static std::string EncodeTo64(std::string_view text) { return EncodeTo64(AsBytes(text)); }
    /// White space is skipped; any other text that is not Base64 throws std::invalid_argument.
    static Bytes DecodeFrom64ToByteArray(std::string_view encodedData);
    static std::string DecodeFrom64(std::string_view encodedData);

    /// UTF-8, whatever the names say. Invalid sequences become U+FFFD.
    static Bytes ASCIIGetBytes(std::string_view text) { return {text.begin(), text.end()}; }
    static std::string ASCIIGetString(std::span<const std::uint8_t> bytes);
    static std::span<const std::uint8_t> AsBytes(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }

    /// True when the two DIFFER.
    static bool Compare(std::string_view str1, std::string_view str2, bool ignoreCase = true);
    static std::vector<std::string> FilterStringArray(std::span<const std::string> values,
                                                      std::span<const std::string> validValues);
    /// Without regard to case.
    static void SortStringArray(std::span<std::string> strings);

    /// Dates as "5/3/2016", the day first.
    static std::string GetTimeNow() { return FromDateToString(engine::DateTime::Now()); }
    static std::string FromDateToString(engine::DateTime date) {
        return fmt::format("{}/{}/{}", date.Day(), date.Month(), date.Year());
    }
    /// The minimum date unless the text has three parts; throws when they make no date.
    static engine::DateTime FromStringToDate(std::string_view date);
    /// Throws std::invalid_argument when the text is no whole number.
    static int RequireInt(std::string_view text);

    /// "1,234,567"; a negative number gets no separators.
    static std::string FormatNumbers(int num);
    /// Two decimals, cut off.
    static std::string FormatNumbers(float num);

    static std::string ToString(Vec3 v);
    static std::string ToString(Quat q);
    /// "Node (Class)": the text of a component where the logs print an object.
    static std::string ToString(const Component& component);

    template <class E>
    static bool EnumContainsString(std::string_view value, bool ignoreCase) {
        return FindEnumerator(engine::detail::EnumNames<E>(), value, ignoreCase).has_value();
    }
    template <class E>
    static bool EnumEquals(E enumValue, std::string_view value, bool ignoreCase) {
        return !Compare(engine::EnumName(enumValue), value, ignoreCase);
    }
    template <class E>
    static int GetEnumValueFromString(std::string_view value, int defaultValue, bool ignoreCase) {
        return FindEnumerator(engine::detail::EnumNames<E>(), value, ignoreCase).value_or(defaultValue);
    }

private:
    static std::optional<int> FindEnumerator(std::span<const std::string> names, std::string_view value,
                                             bool ignoreCase);
};

}  // namespace lumenar
