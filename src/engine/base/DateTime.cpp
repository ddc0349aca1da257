/*
 * Converts between 100 ns ticks counted from 0001-01-01 and calendar fields, with std::chrono
 * doing the calendar work. Both the constructor from fields and Parse go through Compose, which
 * decides whether year to second make a valid date; the constructor throws where Parse returns
 * nothing. The current time comes from WallClock, whose two variables are shared by the whole
 * process: a fixed time, if one is set, and a shift that is added either way.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;
constexpr std::size_t kFractionDigits = 7;

std::optional<DateTime> setTime;
TimeSpan shift;

chrono::sys_days DayOf(DateTime date) { return kFirstDay + chrono::days(date.Ticks() / TimeSpan::kTicksPerDay); }

std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges come first because chrono's month and day hold small unsigned values, which a
    // large or negative int would not fit. The later ok() rejects days that the month lacks, such
    // as 30 February.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return DateTime((chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay) +
           TimeSpan(hour, minute, second);
}

std::string FormatRun(DateTime date, char letter, std::size_t length) {
    const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
    switch (letter) {
        case 'y':
            return padded(length <= 2 ? date.Year() % 100 : date.Year());
        case 'M':
            return padded(date.Month());
        case 'd':
            return padded(date.Day());
        case 'H':
            return padded(date.Hour());
        case 'h':
            // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 12 and hour 13 gives 1.
            return padded((date.Hour() + 11) % 12 + 1);
        case 'm':
            return padded(date.Minute());
        case 's':
            return padded(date.Second());
        case 'f':
            // Cuts instead of rounding: 1,239,999 ticks are "1239999", and a run of three gives
            // "123".
            return fmt::format("{:0{}}", date.Ticks() % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, length);
        default:
            return std::string(length, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    return TimeSpan(std::llround(count * static_cast<double>(ticksPerUnit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto date = Compose(year, month, day, hour, minute, second);
    if (!date) {
        throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{} is no date", year, month, day, hour, minute, second));
    }
    ticks = date->ticks + millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::Now() { return WallClock::Now(); }
DateTime DateTime::UtcNow() { return WallClock::Now() - WallClock::UtcOffset(); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::array<int, 6> fields{};
    std::size_t count = 0;
    while (!text.empty()) {
        if (count == fields.size()) return std::nullopt;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fields[count++]);
        if (error != std::errc()) return std::nullopt;
        text.remove_prefix(end - text.data());
        // Swallows a whole run of separators, so after the first field no minus sign reaches
        // from_chars. Any other character, such as the point in "14:30:00.5", makes the next read
        // fail.
        text.remove_prefix(std::min(text.find_first_not_of("-/: T"), text.size()));
    }
    // Fields not given are 0: no time of day means midnight, while "2016-03" has day 0 and is
    // refused.
    return Compose(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }
int DateTime::Month() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()); }
int DateTime::Day() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()); }
// 1 January is 0 days from itself, hence the added 1; Days drops the time of day.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
// Both sides count from Sunday as 0, so the cast needs no table.
DayOfWeek DateTime::Weekday() const { return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding()); }

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += FormatRun(*this, pattern.front(), length);
        pattern.remove_prefix(length);
    }
    return text;
}

DateTime WallClock::Now() {
    if (setTime) return *setTime + shift;
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count()) + UtcOffset() + shift;
}

TimeSpan WallClock::UtcOffset() {
    if (setTime) return {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The field tm_gmtoff is in seconds, positive east of Greenwich, with summer time included:
    // 7200 for two hours ahead.
    return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

void WallClock::Set(DateTime now) {
    setTime = now;
    // Without this, earlier calls of Advance would move the new time too.
    shift = {};
}

void WallClock::Advance(TimeSpan span) { shift = shift + span; }

void WallClock::Reset() {
    setTime.reset();
    shift = {};
}

}  // namespace engine
