#pragma once
#include <optional>
#include <string_view>

#include "engine/base/Strings.h"

namespace lumenar {

/// One reward from the SDK's pages, sent as "kind_id_num".
struct RewardEntry {
    enum Kind { kAdd = 1, kUpgrade = 2, kLevels = 3 };
    /// What the id of a `kLevels` entry means.
    enum LevelsId { kAllLevels = -1, kFurtherLevels = 0, kUpToLevel = 1 };

    /// Nothing for fewer than three parts; a part that is no integer is 0.
    static std::optional<RewardEntry> Parse(std::string_view text) {
        const std::vector<std::string> parts = engine::Split(text, '_');
        if (parts.size() < 3) return std::nullopt;
        const auto number = [&parts](int index) { return engine::ParseInt(parts[index]).value_or(0); };
        return RewardEntry{number(0), number(1), number(2)};
    }

    int kind = 0;
    int id = 0;
    int num = 0;
};

/// What one of those pages has taken from the player, sent as "id_num".
struct SpendEntry {
    static std::optional<SpendEntry> Parse(std::string_view text) {
        const std::vector<std::string> parts = engine::Split(text, '_');
        if (parts.size() < 2) return std::nullopt;
        const auto id = engine::ParseInt(parts[0]);
        const auto num = engine::ParseInt(parts[1]);
        return id && num ? std::optional(SpendEntry{*id, *num}) : std::nullopt;
    }

    int id = 0;
    int num = 0;
};

}  // namespace lumenar
