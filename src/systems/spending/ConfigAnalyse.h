#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/items/Item.h"
#include "engine/base/DateTime.h"

namespace lumenar {

/// Reads the lists that tables write inside one field. An empty text is an empty list.
class ConfigAnalyse {
public:
    /// "2_100,1_10": detached items of level 0. A malformed entry is logged and left out.
    static std::vector<Item> ChangeStringToItems(std::string_view str);
    /// Item lists joined by "#".
    static std::vector<std::vector<Item>> ChangeStringToItemListArray(std::string_view str);
    /// "2_100_3": items with a level, as the egg packs write their contents. A missing or malformed count or level is
    /// 0; an entry without an id is left out.
    static std::vector<Item> ChangeStringToLeveledItems(std::string_view str);
    /// The first item of a list, or an empty item.
    static Item FirstItem(std::string_view str);

    /// A malformed entry is logged and keeps its place as -1, which is no id.
    static std::vector<int> ChangeStringToIntList(std::string_view str, char separator = ',');
    static void StrToIntArry(std::string_view data, std::vector<int>& res);
    static void StrToStringArry(std::string_view data, std::vector<std::string>& res);

    /// True i + 1 times in 100.
    static bool Probability(int i);
    /// In whole seconds.
    static engine::DateTime GetNowTime();
    /// An estimate of the text's width at that font size.
    static int countStringLength(std::string_view s, int size);
    static bool isLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static std::optional<std::string> GetQualityName(int /*level*/) { return std::nullopt; }
};

using ModelLevelUtil = ConfigAnalyse;

}  // namespace lumenar
