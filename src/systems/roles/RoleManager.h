#pragma once
#include <map>

#include "core/items/ItemID.h"
#include "systems/common/Rows.h"

namespace lumenar {

/// A row of "roleAttrs": a hero.
struct RoleAttr {
    static void Describe(Type<RoleAttr>& type);

    void Init();

    int roleId = 0;
    int unlockPayConfigId = 0;
    std::string levelInfoIdsStr;
    std::string attr1, attr2, attr3, attr4, attr5;  ///< what each level brings
    int oneKeyUpgradePrice = 0;
    std::string skill;
    std::string prefabName;
    std::string name;
    std::vector<int> levelInfoIds;
    std::string QualityImg;
};

/// A row of "roleLevelAttrs": a hero at one level.
struct RoleLevelAttr {
    static void Describe(Type<RoleLevelAttr>& type);

    void Init() {}

    int id = -1;
    float blood = 0;  ///< hearts
    float damage = 0;
    float crit = 0;
    float propDropAddRate = 0;
    int upgradePayConfigId = 0;  ///< to the next level
};

/// The heroes' tables and what is special about each in a run. A role id is an item id or an index; what is not found
/// is null or none.
class RoleManager {
public:
    static RoleManager& instance();

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);

    std::shared_ptr<RoleAttr> getRoleAttr(int roleId) const;
    /// The same without a log line.
    std::shared_ptr<RoleAttr> GetRoleAttrsByItemID(int roleId) const;
    std::shared_ptr<RoleLevelAttr> getRoleLevelAttr(int roleId, int level) const;

    int GetRoleCount() const { return static_cast<int>(roles.size()); }
    int GetRoleLevel(int roleId) const;
    static constexpr int GetRoleMaxLevel() { return 5; }
    bool IsRoleUnlock(int roleId) const;
    bool IsAllRoleUnlock() const { return GetLockedRoleIds().empty(); }
    std::vector<int> GetLockedRoleIds() const;
    /// Of the first five heroes.
    bool IsAllRoleUpgradeToMax() const;
    /// True while the current hero is BELOW the top level.
    bool IsCruRoleMaxLevel() const;

    // The current hero's bonuses.
    float PlayerScoreAdd() const;
    float PlayerItemDropAdd() const;
    bool PlayerResurrectAdd(int resurrectCount) const;
    float PlayerSingleRoundCoinAdd() const;
    float PlayerUserPropTimeAdd() const;
    float PlayerRideSharkTimeAdd() const { return 0; }

    // New nodes.
    Ref<Node> GetPlayerModel(int roleId) const;
    /// The empty container of a hero.
    Ref<Node> GetPlayerPrefab() const;
    /// A container with the hero inside.
    Ref<Node> getRoleModel(int roleId) const;

    // Templates.
    Ref<Template> GetPlayerPrefab(int roleId) const;
    Ref<Template> GetRoleModelWithWeapon(int roleId) const;
    Ref<Template> GetWeaponWithNoRole(int roleId) const;

    /// By item id only.
    static std::string GetHalfBodySprite(int roleItemId) {
        return fmt::format("lumenar_role_{}", roleItemId - ItemID::Role1 + 1);
    }

private:
    std::shared_ptr<RoleLevelAttr> CurrentLevelAttr() const;
    /// Counts from 1, and warns of a hero that the table lacks.
    int ModelNumber(int roleId) const;
    /// The row's template, with a warning for a hero past `lastExpected`.
    Ref<Template> RoleTemplate(int roleId, int lastExpected) const;

    std::map<int, std::shared_ptr<RoleAttr>> roles;
    std::map<int, std::shared_ptr<RoleLevelAttr>> levels;
};

}  // namespace lumenar
