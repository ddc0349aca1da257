#include "core/items/ItemManager.h"

#include "core/config/FileUtil.h"
#include "core/events/GameEventDispatcher.h"
#include "core/log/Log.h"
#include "core/preferences/PlayerUtils.h"

namespace lumenar {
namespace {

const Register<ItemManager> kRegistered;

constexpr std::string_view kLoadTimesKey = "item_config_load_times";
/// Other components ask for items as soon as they are created; only the `FileUtil` comes earlier.
constexpr int kCreationOrder = -900;

/// A count that wrapped past the limit would turn a fortune into a debt.
int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

void ItemManager::Describe(Type<ItemManager>& type) { type.StepOrder(kCreationOrder); }

void ItemManager::OnCreated() {
    node->KeepAcrossScenes();
    if (instance) return;
    instance = this;
    OpenSerializedConfigs();
}

void ItemManager::OpenSerializedConfigs() {
    std::vector<Item> rows = FileUtil::loadTable<Item>("items");
    items.reserve(rows.size());
    for (Item& row : rows) {
        // Two rows of one id would make two items that the map cannot tell apart.
        if (HasItem(row.itemId)) {
            engine::Log::Error(fmt::format("The table items repeats the id {}; the first row stays", row.itemId));
            continue;
        }
        Item& item = items.emplace_back(std::move(row));
        item.Init();
        ItemDic.emplace(item.itemId, &item);
        if (!item.tag.empty()) itemsByTag[item.tag].push_back(&item);
    }
}

Item& ItemManager::GetItem(int itemId) {
    if (const auto found = ItemDic.find(itemId); found != ItemDic.end()) return *found->second;
    return detachedItems[itemId] = Item(itemId);
}

Item ItemManager::CloneItem(int itemId, int level, int count) {
    Item clone = GetItem(itemId);
    clone.commond = Item().commond;
    clone.SetLevel(level);
    clone.SetCount(count);
    return clone;
}

std::span<Item* const> ItemManager::getItemsByTag(std::string_view tag) const {
    const auto found = itemsByTag.find(tag);
    return found == itemsByTag.end() ? std::span<Item* const>() : found->second;
}

Item* ItemManager::FindToChange(int itemId) {
    if (const auto found = ItemDic.find(itemId); found != ItemDic.end()) return found->second;
    Log::w("Don't have item with id :{}", itemId);
    return nullptr;
}

void ItemManager::DealAddItem(int itemId, int num, bool sendLog) {
    Item* item = FindToChange(itemId);
    if (!item) return;
    item->SetCount(SaturatingSum(item->Count(), num));
    item->Save();
    mItemCountChangeEvent.itemId = static_cast<ItemID>(itemId);
    mItemCountChangeEvent.isConsume = num < 0;
    mItemCountChangeEvent.needSendLog = sendLog;
    mItemCountChangeEvent.nums = num;
    GameEventDispatcher::dispatcherEvent(mItemCountChangeEvent);
}

bool ItemManager::Spend(int itemId, int num, bool sendLog) {
    if (GetItem(itemId).Count() < num) return false;
    DealAddItem(itemId, -num, sendLog);
    return true;
}

// Entries of one item are checked together: one by one, two costs that each fit could still overspend.
bool ItemManager::UseItems(std::span<const Item> costs) {
    std::map<int, std::int64_t> totals;
    for (const Item& cost : costs) {
        if ((totals[cost.itemId] += cost.Count()) > GetItem(cost.itemId).Count()) return false;
    }
    for (const Item& cost : costs) UseItem(cost.itemId, cost.Count());
    return true;
}

void ItemManager::UpgradeItem(int itemId, int level) {
    Item* item = FindToChange(itemId);
    if (!item) return;
    item->SetLevel(SaturatingSum(item->Level(), level));
    item->Save();
    mItemUpgradeEvent.itemId = static_cast<ItemID>(itemId);
    GameEventDispatcher::dispatcherEvent(mItemUpgradeEvent);
}

std::string ItemManager::GetItemDataString() const {
    std::string text;
    for (const Item& item : items) {
        if (item.Count() >= 1) text += fmt::format("{}_{}_{},", item.itemId, item.Count(), item.Level());
    }
    return text;
}

bool ItemManager::IsFristLoadItemConfig() { return PlayerUtils::GetInt(kLoadTimesKey) < 1; }
void ItemManager::AddItemConfigLoadTimes() { PlayerUtils::Save(kLoadTimesKey, PlayerUtils::GetInt(kLoadTimesKey) + 1); }

}  // namespace lumenar
