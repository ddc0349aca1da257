/*
 * Converts between second counts, dates and day-first text, with refDate as second zero. The
 * overloads that print a second count turn it into a date first, so both forms share one layout.
 */
#include "core/text/DateUtil.h"

#include "core/text/StringUtil.h"

namespace lumenar {

using engine::DateTime;

// SECS_TO_TICKS is 64 bits wide, so the product is not computed in int.
DateTime DateUtil::ConvertToDateTime(int secs) { return DateTime(refDate.Ticks() + secs * SECS_TO_TICKS); }

DateTime DateUtil::ConvertToDateTime(std::string_view date) {
    constexpr std::size_t kDateLength = 10, kDateAndTimeLength = 19;
    if (date.size() != kDateLength && date.size() != kDateAndTimeLength) return {};
    // A field that starts past the end reads as 0, so a ten-character date gets midnight.
    const auto field = [date](std::size_t start, std::size_t length = 2) {
        return start < date.size() ? StringUtil::RequireInt(date.substr(start, length)) : 0;
    };
    // The year goes first: "05/03/2016" gives 2016 from offset 6, 3 from offset 3 and 5 from
    // offset 0.
    return {field(6, 4), field(3), field(0), field(11), field(14), field(17)};
}

int DateUtil::ConvertToInt32(DateTime date) {
    using Limits = std::numeric_limits<int>;
    // Division cuts toward zero, so half a second before refDate also gives 0.
    const std::int64_t seconds = (date - refDate).Ticks() / SECS_TO_TICKS;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max()));
}

std::string DateUtil::ConvertToString(DateTime date) {
    return fmt::format("{:02}/{:02}/{:02}", date.Day(), date.Month(), date.Year());
}

std::string DateUtil::ConvertToStringWithSeconds(DateTime date) {
    return ConvertToString(date) + date.ToString(" HH:mm:ss");
}

std::string DateUtil::ConvertToStringWithSeconds(int secs) {
    return ConvertToStringWithSeconds(ConvertToDateTime(secs));
}

DateTime DateUtil::GetNextDateOfDayOfWeek(DateTime from, engine::DayOfWeek dow) {
    // The step comes before the test, so a `from` that already falls on `dow` moves on a full
    // week.
    do {
        from = from.AddDays(1);
    } while (from.Weekday() != dow);
    return from;
}

}  // namespace lumenar
