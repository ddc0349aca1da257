#pragma once
#include <span>
#include <vector>

#include "core/items/ItemManager.h"

namespace lumenar {

/// Questions to the item store that every system asks.
struct Holdings {
    static Item& Of(int itemId) { return ItemManager::instance->GetItem(itemId); }
    static bool Owns(int itemId) { return Of(itemId).Count() > 0; }
    static int LevelOf(int itemId) { return Of(itemId).Level(); }

    /// Among `count` consecutive items, ascending.
    static std::vector<int> Owned(int firstId, int count);
    static std::vector<int> Missing(int firstId, int count);

    static void Grant(std::span<const Item> items);
    /// False, and nothing is spent, for a cost that names no item of the store or that the player cannot meet.
    static bool Spend(const Item& cost);
};

}  // namespace lumenar
