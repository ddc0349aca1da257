/*
 * Answers ownership questions over a run of consecutive item ids by asking the item store about
 * each id in turn, and passes grants and payments on to that same store.
 */
#include "systems/common/Holdings.h"

namespace lumenar {

namespace {

std::vector<int> IdsWhereOwned(bool isOwned, int firstId, int count) {
    std::vector<int> ids;
    for (int id = firstId; id < firstId + count; ++id) {
        if (Holdings::Owns(id) == isOwned) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::vector<int> Holdings::Owned(int firstId, int count) { return IdsWhereOwned(true, firstId, count); }
std::vector<int> Holdings::Missing(int firstId, int count) { return IdsWhereOwned(false, firstId, count); }

void Holdings::Grant(std::span<const Item> items) {
    for (const Item& item : items) ItemManager::instance->AddItem(item.itemId, item.Count());
}

bool Holdings::Spend(const Item& cost) {
    // UseItem runs only when HasItem accepts the id, so the order of the two calls matters.
    return ItemManager::instance->HasItem(cost.itemId) && ItemManager::instance->UseItem(cost.itemId, cost.Count());
}

}  // namespace lumenar
