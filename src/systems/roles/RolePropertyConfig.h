#pragma once
#include <optional>

#include "core/Vocabulary.h"
#include "core/events/GameEvent.h"
#include "core/items/Item.h"
#include "core/items/PayPos.h"

namespace lumenar {

/// Property ids travel as plain numbers.
struct RolePropertyId {
    enum : int { attack, critRate, critDemage, propDuration, coinAdition, kCount };
};

struct UI_RolePropertyUpgradeEvent : GameEvent {
    static constexpr const char* Evt_Tag = "RolePropertyUpgradeEvent";
    explicit UI_RolePropertyUpgradeEvent(int propertyId) : GameEvent(Evt_Tag), propertyId(propertyId) {}

    int propertyId;
};

/// The value of each property at one level, and the price of one upgrade as "item_count".
struct LevelPropertyConfig {
    static void Describe(Type<LevelPropertyConfig>& type);

    int level = 0;
    int experence = 0;  ///< needed to leave this level of the property system
    int upgradeCount = 0;
    float attackValue = 0, critRate = 0, critDemage = 0, propDuration = 0, coinAddition = 0;
    std::string attackPrice, critRatePrice, critDemagePrice, propDurationPrice, coinAdditionPrice;
};

/// The level of the property system at which each property opens.
struct PropertyUnlockLevel {
    static void Describe(Type<PropertyUnlockLevel>& type);

    int attackUnlockLevel = 0;
    int critRateUnlockLevel = 0;
    int critDemageUnlockLevel = 0;
    int propDuratuonUnlockLevel = 0;
    int coinAdditionUnlockLevel = 0;
};

/// One property at one level.
struct RoleProperty {
    Item GetPriceItem() const;

    int id = 0;
    int level = 0;
    float value = 0;
    std::string price;
    std::string Name;
    int unlockLevel = 0;
    int upgradeCount = 0;
    int nowCount = 0;
};

/// A row of "RolePropertysConfig": one hero's five properties. Their state is read from the save each time; the
/// system's level and experience are shared by all heroes.
struct RolePropertyConfig {
    static void Describe(Type<RolePropertyConfig>& type);

    int roleId = 0;
    std::vector<LevelPropertyConfig> pConfigs;
    PropertyUnlockLevel unLevel;

    int MaxLvel() const { return static_cast<int>(pConfigs.size()); }
    const LevelPropertyConfig* GetLvelPropertyByLevel(int level) const;
    /// `level` -1 is the property's own.
    RoleProperty GetRoleProperty(int propertyId, int level = -1) const;
    /// What the latest level added; all of the value at level 1.
    float GetPropertyAdd(int propertyId) const;
    static std::optional<std::string> GetPropertyName(int propertyId);

    int GetPropertyLevel(int propertyId) const;
    void SetPropertyLevel(int propertyId, int level);
    int GetUpgradeCount(int propertyId) const;
    void AddUpgradeCount(int count, int propertyId);

    int GetRoleLevel() const;
    void SetRoleLevel(int level);
    int Experience() const;
    void SetExperience(int experience);
    void AddExperence(int amount);

    /// The open properties that lag behind the system's level.
    std::vector<int> GetUnMaxProperty() const;
    bool IsAllPropertyMaxLevel() const { return GetUnMaxProperty().empty(); }
    /// In coins, before the discount.
    int GetOneKeyUpgradePrice() const;
    int GetOnekeyUpgradeCount() const;
    static constexpr float GetOneKeyDisCount() { return 0.8f; }
    /// False when nothing changed.
    bool OnekeyUpgradeProperty(int callerRoleId, PayPos position);

    int FightValue() const;
    void SetFightValue(int value);
    void AddFightValue(int coinsSpent);

private:
    std::vector<int> OpenProperties() const;
    void SetUpgradeCount(int propertyId, int count);
};

}  // namespace lumenar
