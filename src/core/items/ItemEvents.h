#pragma once
#include "core/events/GameEvent.h"
#include "core/items/ItemID.h"

/// Raised by the `ItemManager` after it has saved a change. It reuses one object of each, so a listener copies what
/// it needs before it changes an item itself.
namespace lumenar {

struct ItemCountChangeEvent : GameEvent {
    static constexpr const char* ITEM_COUNT_CHAGE_EVENT_TAG = "ItemCountChangeEvent";
    ItemCountChangeEvent(ItemID itemId, int nums, bool isConsume)
        : GameEvent(ITEM_COUNT_CHAGE_EVENT_TAG), itemId(itemId), isConsume(isConsume), nums(nums) {}

    ItemID itemId;
    bool isConsume;
    int nums;  ///< the signed change
    bool needSendLog = true;
};

struct ItemUpgradeEvent : GameEvent {
    static constexpr const char* ITEM_UPGRADE_EVENT_TAG = "ItemUpgradeEvent";
    explicit ItemUpgradeEvent(ItemID itemId) : GameEvent(ITEM_UPGRADE_EVENT_TAG), itemId(itemId) {}

    ItemID itemId;
};

}  // namespace lumenar
