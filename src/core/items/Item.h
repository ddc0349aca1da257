#pragma once
#include <string>

#include "core/items/ItemID.h"
#include "engine/reflect/ValueType.h"

namespace lumenar {

/// A row of the table "items", with how many of it the player owns and at which level. A detached copy stands for a
/// price or a reward. Only changes made through the `ItemManager` are saved and announced.
class Item {
public:
    static constexpr const char* KEY_COUNT = "itemNum";
    static constexpr const char* KEY_LEVEL = "itemLevel";

    static void Describe(engine::Type<Item>& type);

    Item() = default;
    explicit Item(int itemId) : itemId(itemId) {}

    /// Reads count and level from the save: 0 and 1 if it has none.
    void Init();
    /// The same from keys that are not scrambled.
    void InitOld();
    void Save() const;

    /// Both are 0 until they are loaded or set.
    int Count() const;
    int Level() const { return LevelStr.Get(); }
    void SetCount(int count) { CountStr.Set(count); }
    void SetLevel(int level) { LevelStr.Set(level); }

    int itemId = 0;
    std::string name = "物品名称";
    std::string spriteName = "xr_zuanshi";
    int price = 0;
    std::string description = "描述信息";
    std::string commond = "custom function";
    std::string tag;
    int quality = 0;

private:
    /// A number that memory holds only as scrambled text. Tables write it plainly.
    struct Scrambled {
        int Get() const;
        void Set(int value);
        void Read(std::string_view plain, engine::ReadContext&);

        std::string text;
    };

    std::string Key(const char* prefix) const { return prefix + std::to_string(itemId); }

    Scrambled CountStr;
    Scrambled LevelStr;
};

/// Renumbers an item.
struct FixItem {
    int oldId = 0;
    int newId = 0;
};

}  // namespace lumenar
