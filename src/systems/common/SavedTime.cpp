/*
 * Keeps moments in the player preferences as text and reads them back, either from a tick count or
 * from date text. Both readers treat an absent key as a silent none, and send a value they cannot
 * use through ReportDamaged.
 */
#include "systems/common/SavedTime.h"

#include "core/Vocabulary.h"
#include "core/preferences/PlayerUtils.h"

namespace lumenar {

namespace {

using engine::DateTime;

// Returns nullopt so that a reader can log and leave in one statement.
std::nullopt_t ReportDamaged(std::string_view key) {
    engine::Log::Error(fmt::format("The saved time \"{}\" is damaged", key));
    return std::nullopt;
}

}  // namespace

std::optional<DateTime> SavedTime::ReadTicks(std::string_view key) {
    if (!PlayerUtils::HasKey(key)) return std::nullopt;
    const auto ticks = engine::ParseInt64(PlayerUtils::GetString(key));
    // Checks the sign first, then the upper end, before a DateTime is handed out.
    if (!ticks || *ticks < 0 || DateTime(*ticks) > DateTime(9999, 12, 31)) return ReportDamaged(key);
    return DateTime(*ticks);
}

void SavedTime::WriteTicks(std::string_view key, DateTime time) { PlayerUtils::Save(key, std::to_string(time.Ticks())); }

std::optional<DateTime> SavedTime::ReadText(std::string_view key) {
    if (!PlayerUtils::HasKey(key)) return std::nullopt;
    if (const auto time = DateTime::Parse(PlayerUtils::GetString(key))) return time;
    return ReportDamaged(key);
}

void SavedTime::WriteText(std::string_view key, DateTime time) { PlayerUtils::Save(key, time.ToString()); }
void SavedTime::WriteDay(std::string_view key, DateTime time) { PlayerUtils::Save(key, time.ToString("yyyy-MM-dd")); }

}  // namespace lumenar
