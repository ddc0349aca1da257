/*
 * Turns the delimited text of table fields into items, numbers and strings, with small helpers for
 * chance, time and text width. Item lists are cut by Entries and each entry by NumbersOf, whose
 * callers decide which numbers may be missing. Nothing is kept between calls, but building items
 * needs ItemManager::instance to be set.
 */
#include "systems/spending/ConfigAnalyse.h"

#include "core/items/ItemManager.h"

namespace lumenar {

namespace {

std::vector<std::string> Entries(std::string_view list, char separator) {
    // Blank text stops here, so it never reaches the callers as a malformed entry.
    return engine::Trim(list).empty() ? std::vector<std::string>() : engine::Split(list, separator);
}

/// Id, count and level.
std::array<std::optional<int>, 3> NumbersOf(std::string_view entry) {
    const std::vector<std::string> parts = engine::Split(entry, '_');
    std::array<std::optional<int>, 3> numbers;
    // "2_100" leaves the level empty; parts after the third are ignored.
    for (std::size_t i = 0; i < std::min(parts.size(), numbers.size()); ++i) numbers[i] = engine::ParseInt(parts[i]);
    return numbers;
}

void ReportMalformed(std::string_view entry, std::string_view list) {
    engine::Log::Error(fmt::format("The entry \"{}\" of the list \"{}\" is malformed", entry, list));
}

}  // namespace

std::vector<Item> ConfigAnalyse::ChangeStringToItems(std::string_view str) {
    std::vector<Item> items;
    for (const std::string& entry : Entries(str, ',')) {
        // A level may be present but is not used: "2_100_3" gives 100 of item 2.
        if (const auto [id, count, level] = NumbersOf(entry); id && count) {
            items.push_back(ItemManager::instance->CloneItem(*id, *count));
        } else {
            ReportMalformed(entry, str);
        }
    }
    return items;
}

std::vector<std::vector<Item>> ConfigAnalyse::ChangeStringToItemListArray(std::string_view str) {
    std::vector<std::vector<Item>> lists;
    for (const std::string& list : Entries(str, '#')) lists.push_back(ChangeStringToItems(list));
    return lists;
}

std::vector<Item> ConfigAnalyse::ChangeStringToLeveledItems(std::string_view str) {
    std::vector<Item> items;
    for (const std::string& entry : Entries(str, ',')) {
        const auto [id, count, level] = NumbersOf(entry);
        // An empty optional compares as less than 0, so a missing id is skipped like a zero or
        // negative one. This CloneItem call takes the level before the count, unlike the text.
        if (id > 0) items.push_back(ItemManager::instance->CloneItem(*id, level.value_or(0), count.value_or(0)));
    }
    return items;
}

Item ConfigAnalyse::FirstItem(std::string_view str) {
    // A malformed entry is passed over: "x_1,2_100" gives item 2.
    const std::vector<Item> items = ChangeStringToItems(str);
    return items.empty() ? Item() : items.front();
}

std::vector<int> ConfigAnalyse::ChangeStringToIntList(std::string_view str, char separator) {
    std::vector<int> numbers;
    for (const std::string& entry : Entries(str, separator)) {
        const std::optional<int> number = engine::ParseInt(entry);
        if (!number) ReportMalformed(entry, str);
        numbers.push_back(number.value_or(-1));
    }
    return numbers;
}

void ConfigAnalyse::StrToIntArry(std::string_view data, std::vector<int>& res) {
    // Empty data leaves res as it was, so a default set by the caller survives.
    if (!data.empty()) res = ChangeStringToIntList(data);
}

void ConfigAnalyse::StrToStringArry(std::string_view data, std::vector<std::string>& res) {
    if (!data.empty()) res = engine::Split(data, ',');
}

// From the game's one generator rather than a fresh one on the clock: the draws are as even, and a run with a given
// seed plays the same each time.
bool ConfigAnalyse::Probability(int i) { return Random::Int(0, 100) <= i; }

engine::DateTime ConfigAnalyse::GetNowTime() {
    const std::int64_t ticks = engine::DateTime::Now().Ticks();
    return engine::DateTime(ticks - ticks % engine::TimeSpan::kTicksPerSecond);
}

int ConfigAnalyse::countStringLength(std::string_view s, int size) {
    const auto isDigit = [](char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); };
    int tenths = 0;
    for (const char32_t c : engine::DecodeUtf8(s)) tenths += isLetter(c) ? 7 : isDigit(c) ? 5 : 10;
    // Multiplying first keeps the tenths: "Lv10" is 7+7+5+5 = 24, which at size 24 gives 576 / 10
    // = 57.
    return tenths * size / 10;
}

}  // namespace lumenar
