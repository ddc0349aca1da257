#pragma once
#include "systems/common/Rows.h"
#include "systems/roles/RolePropertyConfig.h"

namespace lumenar {

/// A row of "FightValueConfig": what each level of a hero and of his gear adds to his fight value.
struct FightValueConfig {
    static void Describe(Type<FightValueConfig>& type);

    void InitData();

    float GetBaseValue(int level) const { return ClampedEntry(base_value, level); }
    float GetPetAddition(int evoLevel) const { return ClampedEntry(pet_addition, evoLevel); }
    float GetDeviceAddition(int level) const { return ClampedEntry(device_addition, level); }
    float GetWeaponAddition(int evoLevel) const { return ClampedEntry(weapon_addition, evoLevel); }
    float GetWingAddition(int level) const { return ClampedEntry(wing_addition, level); }
    /// With everything at its top.
    float GetTotalValue() const;

    int RoleId = 0;
    std::string BaseValue, PetAddition, DeviceAddition, WeaponAddition, WingsAddition;
    std::vector<float> base_value, pet_addition, device_addition, weapon_addition, wing_addition;
};

/// The heroes' fight values and properties, by item id.
class RolePropertyManager : public Component {
public:
    static void Describe(Type<RolePropertyManager>& type);

    static inline Ref<RolePropertyManager> instance;

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);

    std::shared_ptr<FightValueConfig> GetFightValueConfig(int roleId) const;
    std::shared_ptr<RolePropertyConfig> GetRoleProperty(int roleId) const;

    void AddExerperience(int amount);
    int GetRoleLevel() const;
    int GetExperence() const;
    bool IsRolePropertyMaxLevel(int roleId) const { return GetUnmaxProperty(roleId).empty(); }
    std::vector<int> GetUnmaxProperty(int roleId) const;
    void UpgradeProperty(int /*roleId*/, int /*propertyId*/, PayPos /*position*/) {}

    Ref<Node> GetRolePropertyPrefab(Ref<Node> parent) const;
    void CreateRolePropertyConfig();

private:
    void OnCreated() override { instance = this; }

    Rows<RolePropertyConfig> properties;
    Rows<FightValueConfig> fightValues;
};

}  // namespace lumenar
