#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

namespace lumenar {

/// Dates as whole seconds since 1970, counted without regard to the time zone, and as day-first text.
class DateUtil {
public:
    static constexpr std::int64_t SECS_TO_TICKS = engine::TimeSpan::kTicksPerSecond;
    static constexpr engine::DateTime refDate = engine::DateTime::UnixEpoch();

    static engine::DateTime ConvertToDateTime(int secs);
    /// Reads "05/03/2016" or "05/03/2016 14:30:00", with any separators; another length gives the minimum date.
    /// Throws when the fields make no date.
    static engine::DateTime ConvertToDateTime(std::string_view date);
    /// Saturates at the limits of an int.
    static int ConvertToInt32(engine::DateTime date);
    static int ConvertToInt32(std::string_view date) { return ConvertToInt32(ConvertToDateTime(date)); }

    static std::string ConvertToString(engine::DateTime date);
    static std::string ConvertToString(int secs) { return ConvertToString(ConvertToDateTime(secs)); }
    static std::string ConvertToStringWithSeconds(engine::DateTime date);
    static std::string ConvertToStringWithSeconds(int secs);

    /// One to seven days after `from`, at the same time of day.
    static engine::DateTime GetNextDateOfDayOfWeek(engine::DateTime from, engine::DayOfWeek dow);
};

}  // namespace lumenar
