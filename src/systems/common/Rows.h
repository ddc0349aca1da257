#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// The rows of a table. They are shared, so whoever holds one across a reload keeps a stale row, not a dangling one.
template <class Row>
using Rows = std::vector<std::shared_ptr<Row>>;

/// The first row whose `field` is `key`, or null.
template <class Row>
std::shared_ptr<Row> FindRow(const Rows<Row>& rows, int Row::*field, int key) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return (*row).*field == key; });
    return found == rows.end() ? nullptr : *found;
}

/// The entry of a per-level list, counted from 1; levels outside the list read its nearer end.
template <class T>
T ClampedEntry(const std::vector<T>& list, int level, T whenEmpty = {}) {
    return list.empty() ? whenEmpty : list[std::clamp(level, 1, static_cast<int>(list.size())) - 1];
}

/// The same, but `fallback` for a level outside the list.
template <class T>
T EntryOr(const std::vector<T>& list, int level, T fallback) {
    return level >= 1 && level <= std::ssize(list) ? list[level - 1] : fallback;
}

/// Most look-ups take an item id or an index, which is any value below the family's first id.
constexpr int ItemIdFrom(int idOrIndex, int firstId) { return idOrIndex < firstId ? idOrIndex + firstId : idOrIndex; }

/// No price has this id, so whatever is offered at it cannot be bought.
inline constexpr int kNoPriceId = -1;

/// The price id of leaving `level` for the next, from a list of one per level below `maxLevel`. Levels outside 1 to
/// maxLevel - 1 read the nearer of the two; a list too short has no price there.
inline int LevelUpgradePriceId(const std::vector<int>& prices, int level, int maxLevel) {
    return EntryOr(prices, std::clamp(level, 1, maxLevel - 1), kNoPriceId);
}

}  // namespace lumenar
