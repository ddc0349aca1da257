#pragma once
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/Vocabulary.h"
#include "core/items/Item.h"
#include "core/items/ItemEvents.h"

namespace lumenar {

/// All that the player owns. Every change of a count or level goes through here, is saved and is then announced
/// (ItemEvents.h). The first one created loads the table "items" and outlives the scenes.
class ItemManager : public Component {
public:
    static void Describe(Type<ItemManager>& type);

    static inline Ref<ItemManager> instance;

    /// For an id that the table lacks, a detached item of count 0. The reference holds as long as the manager.
    Item& GetItem(int itemId);
    /// Whether the table has the id. A spend of an item that the table lacks is refused before anything is taken,
    /// and the analytics tell a missing level counter from one at 0.
    bool HasItem(int itemId) const { return ItemDic.contains(itemId); }
    /// A detached copy with its own level and count.
    Item CloneItem(int itemId, int level, int count);
    Item CloneItem(int itemId, int count) { return CloneItem(itemId, 0, count); }
    /// In the order of the table.
    std::span<Item> getItems() { return items; }
    /// Empty for an unknown tag.
    std::span<Item* const> getItemsByTag(std::string_view tag) const;

    /// A negative `num` spends, unchecked.
    void AddItem(int itemId, int num) { DealAddItem(itemId, num, true); }
    void DealAddItem(int itemId, int num, bool sendLog);
    /// False, and nothing is spent, when the player has too few.
    bool UseItem(int itemId, int num) { return Spend(itemId, num, true); }
    bool UseItemWithoutLog(int itemId, int num) { return Spend(itemId, num, false); }
    /// Spends the counts of all the entries, or nothing.
    bool UseItems(std::span<const Item> costs);

    /// Adds `level` levels.
    void UpgradeItem(int itemId, int level);
    void UpgradeItemTo(int itemId, int levelTo) { UpgradeItem(itemId, levelTo - GetItem(itemId).Level()); }

    /// "id_count_level," for every item that the player owns.
    std::string GetItemDataString() const;

    static bool IsFristLoadItemConfig();
    static void AddItemConfigLoadTimes();

private:
    void OnCreated() override;
    void OpenSerializedConfigs();
    bool Spend(int itemId, int num, bool sendLog);
    /// Null, with a warning, for an id that the table lacks.
    Item* FindToChange(int itemId);

    std::vector<Item> items;  ///< never grows after loading: the maps point into it
    std::unordered_map<int, Item*> ItemDic;
    engine::StringMap<std::vector<Item*>> itemsByTag;
    std::map<int, Item> detachedItems;
    ItemCountChangeEvent mItemCountChangeEvent{ItemID::None, -1, false};
    ItemUpgradeEvent mItemUpgradeEvent{ItemID::None};
};

}  // namespace lumenar
