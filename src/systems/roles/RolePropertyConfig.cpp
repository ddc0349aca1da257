/*
 * Works out the values, prices and upgrades of a hero's properties from a table with one entry per
 * level. Progress is kept in PlayerUtils: property levels, counters and the fight value under keys
 * with the role id, the system level and its experience under keys shared by all heroes. Counted
 * upgrades raise one property, experience raises the system level, and the one-key upgrade lifts
 * the open properties to that level for coins. The setters save before they send their event, so a
 * listener that reads back gets the new level.
 */
#include "systems/roles/RolePropertyConfig.h"

#include "core/events/GameEventDispatcher.h"
#include "core/items/ItemManager.h"
#include "core/preferences/PlayerUtils.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

namespace {

using Level = LevelPropertyConfig;
using Unlock = PropertyUnlockLevel;

// Ties a property id to its columns through member pointers, so that code can reach the value,
// price and unlock level of a property by index instead of a switch.
struct PropertyColumns {
    const char* name;
    float Level::*value;
    std::string Level::*price;
    int Unlock::*unlockLevel;
};

// The position in this table is the property id, so the order has to match RolePropertyId. The
// array takes its size from kCount: a new id without a row here would still compile, but leave
// null pointers in the last entry.
constexpr PropertyColumns kProperties[RolePropertyId::kCount] = {
    {"攻击力", &Level::attackValue, &Level::attackPrice, &Unlock::attackUnlockLevel},
    {"暴击率", &Level::critRate, &Level::critRatePrice, &Unlock::critRateUnlockLevel},
    {"暴击伤害", &Level::critDemage, &Level::critDemagePrice, &Unlock::critDemageUnlockLevel},
    {"道具持续时间", &Level::propDuration, &Level::propDurationPrice, &Unlock::propDuratuonUnlockLevel},
    {"金币加成", &Level::coinAddition, &Level::coinAdditionPrice, &Unlock::coinAdditionUnlockLevel},
};

/// What the counter and the experience show once there is no further level.
constexpr int kFullCounter = 8, kFullExperience = 3900;
/// From this level on an upgrade leaves the counter full, whatever the table's length.
constexpr int kCounterFullLevel = 30;
constexpr int kCoinsPerDiamond = 1000;
/// Stands for the property system's level in an `ItemUpgradeEvent`.
constexpr auto kSystemLevelItem = static_cast<ItemID>(2002);

constexpr std::string_view kSystemLevelKey = "roleLvelInProperty";
constexpr std::string_view kExperienceKey = "rolePropertyExperence";

// Role 102 and property 1 give "102ROLEPROPERTY1". Saved progress is found only by the exact text,
// so changing the spelling of a key would send players back to the default values.
std::string LevelKey(int roleId, int propertyId) { return fmt::format("{}ROLEPROPERTY{}", roleId, propertyId); }
std::string CounterKey(int roleId, int propertyId) { return fmt::format("{}PropertyUpgradeCount{}", roleId, propertyId); }
std::string ScoreKey(int roleId) { return fmt::format("{}RoleFightValue", roleId); }

bool IsProperty(int id) { return id >= 0 && id < RolePropertyId::kCount; }

// Brings a price to coins so that prices can be summed: 2 diamonds count as 2000. Another currency
// is logged and adds nothing to the sum.
int InCoins(const Item& price) {
    if (price.itemId == ItemID::Coin) return price.Count();
    if (price.itemId == ItemID::Diamond) return price.Count() * kCoinsPerDiamond;
    engine::Log::Error("这个人物属性的价格既不是金币也不是钻石");
    return 0;
}

}  // namespace

void LevelPropertyConfig::Describe(Type<LevelPropertyConfig>& type) {
    type.Field("level", &LevelPropertyConfig::level)
        .Field("experence", &LevelPropertyConfig::experence)
        .Field("upgradeCount", &LevelPropertyConfig::upgradeCount)
        .Field("attackValue", &LevelPropertyConfig::attackValue)
        .Field("attackPrice", &LevelPropertyConfig::attackPrice)
        .Field("critRate", &LevelPropertyConfig::critRate)
        .Field("critRatePrice", &LevelPropertyConfig::critRatePrice)
        .Field("critDemage", &LevelPropertyConfig::critDemage)
        .Field("critDemagePrice", &LevelPropertyConfig::critDemagePrice)
        .Field("propDuration", &LevelPropertyConfig::propDuration)
        .Field("propDurationPrice", &LevelPropertyConfig::propDurationPrice)
        .Field("coinAddition", &LevelPropertyConfig::coinAddition)
        .Field("coinAdditionPrice", &LevelPropertyConfig::coinAdditionPrice);
}

void PropertyUnlockLevel::Describe(Type<PropertyUnlockLevel>& type) {
    type.Field("attackUnlockLevel", &PropertyUnlockLevel::attackUnlockLevel)
        .Field("critRateUnlockLevel", &PropertyUnlockLevel::critRateUnlockLevel)
        .Field("critDemageUnlockLevel", &PropertyUnlockLevel::critDemageUnlockLevel)
        .Field("propDuratuonUnlockLevel", &PropertyUnlockLevel::propDuratuonUnlockLevel)
        .Field("coinAdditionUnlockLevel", &PropertyUnlockLevel::coinAdditionUnlockLevel);
}

void RolePropertyConfig::Describe(Type<RolePropertyConfig>& type) {
    type.Field("roleId", &RolePropertyConfig::roleId)
        .Field("pConfigs", &RolePropertyConfig::pConfigs)
        .Field("unLevel", &RolePropertyConfig::unLevel);
}

Item RoleProperty::GetPriceItem() const { return ConfigAnalyse::FirstItem(price); }

// The pointer leads into pConfigs and is valid only until that vector changes. A level without an
// entry is logged and gives null, which callers have to check.
const LevelPropertyConfig* RolePropertyConfig::GetLvelPropertyByLevel(int level) const {
    if (const auto found = std::ranges::find(pConfigs, level, &Level::level); found != pConfigs.end()) return &*found;
    engine::Log::Error("level is out of range");
    return nullptr;
}

// A level of -1 stands for the saved level. On failure the result is partly filled: without a
// level entry it holds only id, level and name, and with an unknown id it also has the upgrade
// count. The id check has to stay ahead of the access to kProperties, which has no bounds check of
// its own.
RoleProperty RolePropertyConfig::GetRoleProperty(int propertyId, int level) const {
    RoleProperty property;
    property.id = propertyId;
    property.level = level == -1 ? GetPropertyLevel(propertyId) : level;
    property.Name = GetPropertyName(propertyId).value_or("");
    const Level* entry = GetLvelPropertyByLevel(property.level);
    if (!entry) return property;
    property.upgradeCount = entry->upgradeCount;
    if (!IsProperty(propertyId)) {
        engine::Log::Error(fmt::format(" id is out of range {}", propertyId));
        return property;
    }
    const PropertyColumns& columns = kProperties[propertyId];
    property.value = entry->*columns.value;
    property.price = entry->*columns.price;
    property.unlockLevel = unLevel.*columns.unlockLevel;
    return property;
}

// Gives what the current level added over the one before: 12 at level 3 and 9 at level 2 make 3.
// Level 1 has no predecessor, so its whole value counts.
float RolePropertyConfig::GetPropertyAdd(int propertyId) const {
    const RoleProperty now = GetRoleProperty(propertyId);
    return now.level > 1 ? now.value - GetRoleProperty(propertyId, now.level - 1).value : now.value;
}

std::optional<std::string> RolePropertyConfig::GetPropertyName(int propertyId) {
    if (IsProperty(propertyId)) return kProperties[propertyId].name;
    engine::Log::Error("id is out of range");
    return std::nullopt;
}

int RolePropertyConfig::GetPropertyLevel(int propertyId) const { return PlayerUtils::GetInt(LevelKey(roleId, propertyId), 1); }

void RolePropertyConfig::SetPropertyLevel(int propertyId, int level) {
    // An unchanged level neither writes nor sends an event.
    if (level == GetPropertyLevel(propertyId)) return;
    if (level >= MaxLvel()) SetUpgradeCount(propertyId, kFullCounter);
    PlayerUtils::Save(LevelKey(roleId, propertyId), level);
    GameEventDispatcher::dispatcherEvent(UI_RolePropertyUpgradeEvent(propertyId));
}

int RolePropertyConfig::GetUpgradeCount(int propertyId) const { return PlayerUtils::GetInt(CounterKey(roleId, propertyId)); }
void RolePropertyConfig::SetUpgradeCount(int propertyId, int count) { PlayerUtils::Save(CounterKey(roleId, propertyId), count); }

// Adds progress and raises the property by at most one level per call. With 8 needed, a counter of
// 6 and 3 more, the total of 9 raises the level and leaves 1. A large count can leave a remainder
// above the next level's need, which is not settled until the next call.
void RolePropertyConfig::AddUpgradeCount(int count, int propertyId) {
    const int level = GetPropertyLevel(propertyId);
    // A property at its top stays there: a level past the table has no values to show.
    const Level* entry = level < MaxLvel() ? GetLvelPropertyByLevel(level) : nullptr;
    if (!entry) return;
    const int total = GetUpgradeCount(propertyId) + count;
    if (total < entry->upgradeCount) return SetUpgradeCount(propertyId, total);
    // The remainder is written before the level, because SetPropertyLevel may replace it with the
    // full counter at the top level and sends its event at once.
    SetUpgradeCount(propertyId, total - entry->upgradeCount);
    SetPropertyLevel(propertyId, level + 1);
    if (level + 1 >= kCounterFullLevel) SetUpgradeCount(propertyId, kFullCounter);
}

int RolePropertyConfig::GetRoleLevel() const { return PlayerUtils::GetInt(kSystemLevelKey, 1); }

// The system level only rises: a lower, equal or too high level is ignored without an event.
void RolePropertyConfig::SetRoleLevel(int level) {
    if (level > MaxLvel() || level <= GetRoleLevel()) return;
    PlayerUtils::Save(kSystemLevelKey, level);
    GameEventDispatcher::dispatcherEvent(ItemUpgradeEvent(kSystemLevelItem));
}

int RolePropertyConfig::Experience() const { return PlayerUtils::GetInt(kExperienceKey); }
void RolePropertyConfig::SetExperience(int experience) { PlayerUtils::Save(kExperienceKey, experience); }

// Spends experience level by level, so one call can raise several levels, with an event for each.
// If levels 1 and 2 need 100 and 200, then 350 gained from nothing at level 1 leads to level 3
// with 50 left.
void RolePropertyConfig::AddExperence(int amount) {
    SetExperience(Experience() + amount);
    for (int level = GetRoleLevel(); level < MaxLvel(); ++level) {
        const Level* entry = GetLvelPropertyByLevel(level);
        // Leaves with the remaining experience saved; a level without an entry stops the climb in
        // the same way.
        if (!entry || Experience() < entry->experence) return;
        SetExperience(Experience() - entry->experence);
        SetRoleLevel(level + 1);
    }
    // Reached only when the system level is at its top, where any surplus gives way to the fixed
    // full value.
    SetExperience(kFullExperience);
}

std::vector<int> RolePropertyConfig::OpenProperties() const {
    std::vector<int> ids;
    for (int id = 0; IsProperty(id); ++id) {
        if (GetRoleLevel() >= unLevel.*kProperties[id].unlockLevel) ids.push_back(id);
    }
    return ids;
}

// Keeps the open properties that still lie below the system level, which is their ceiling in a
// one-key upgrade.
std::vector<int> RolePropertyConfig::GetUnMaxProperty() const {
    std::vector<int> ids = OpenProperties();
    std::erase_if(ids, [this](int id) { return GetPropertyLevel(id) >= GetRoleLevel(); });
    return ids;
}

int RolePropertyConfig::GetOneKeyUpgradePrice() const {
    int coins = 0;
    for (const int id : OpenProperties()) {
        // Each entry holds the cost of leaving its level, so the system level itself is not
        // counted. From level 2 to system level 4, with 8 upgrades each at 100 and 150 coins, the
        // sum is 800 + 1200 = 2000.
        for (int level = GetPropertyLevel(id); level < GetRoleLevel(); ++level) {
            const RoleProperty property = GetRoleProperty(id, level);
            coins += InCoins(property.GetPriceItem()) * property.upgradeCount;
        }
    }
    return coins;
}

int RolePropertyConfig::GetOnekeyUpgradeCount() const {
    int upgrades = 0;
    for (const int id : OpenProperties()) {
        for (int level = GetPropertyLevel(id); level < GetRoleLevel(); ++level) upgrades += GetRoleProperty(id, level).upgradeCount;
        // Upgrades already counted toward the next level are taken off: two levels of 8 with a
        // counter of 3 leave 13.
        upgrades -= GetUpgradeCount(id);
    }
    return upgrades;
}

bool RolePropertyConfig::OnekeyUpgradeProperty(int, PayPos) {
    const int fullPrice = GetOneKeyUpgradePrice();
    // The cast drops fractions of a coin. With nothing to upgrade the price is 0, so the check
    // below returns false before any coins are asked for.
    const int price = static_cast<int>(static_cast<float>(fullPrice) * GetOneKeyDisCount());
    // An unpaid upgrade answers false, so that a caller does not take it for a done one.
    if (price < 1 || !ItemManager::instance->UseItem(ItemID::Coin, price)) return false;
    // The score grows by the full price, not the discounted one. It is saved before the levels
    // rise, so listeners to the upgrade events already read the new score.
    AddFightValue(fullPrice);
    // Only the properties below the system's level rise: one above it keeps the level it was paid to reach.
    for (const int id : GetUnMaxProperty()) SetPropertyLevel(id, GetRoleLevel());
    return true;
}

// Without a saved score the default follows the hero's place: 5 for Role1, 10 for the next, 15 for
// the third.
int RolePropertyConfig::FightValue() const { return PlayerUtils::GetInt(ScoreKey(roleId), 5 * (roleId - ItemID::Role1 + 1)); }
void RolePropertyConfig::SetFightValue(int value) { PlayerUtils::Save(ScoreKey(roleId), value); }

// Adds three tenths of the coins plus a fixed 15 and drops the fraction: 2000 coins add 615, and
// 101 coins add 45.
void RolePropertyConfig::AddFightValue(int coinsSpent) { SetFightValue(FightValue() + static_cast<int>(static_cast<float>(coinsSpent) * 0.3f + 15)); }

}  // namespace lumenar
