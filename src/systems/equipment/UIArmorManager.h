#pragma once
#include "core/events/GameEvent.h"
#include "systems/common/Rows.h"
#include "systems/spending/PayTools.h"

namespace lumenar {

/// A row of "UIArmorConfig": a mech. The lists go by evolution level.
struct UIArmorConfig {
    static void Describe(Type<UIArmorConfig>& type);

    void BindData();
    int GetMaxLevelCurEvo(int evoLevel) const { return ClampedEntry(levelInfos, evoLevel); }
    int GetMaxEvoLevel() const { return static_cast<int>(levelInfos.size()); }
    /// 0 at the last evolution.
    int GetEvoPriceId(int evoLevel) const;
    int GetOneKeyEvoPrice(int evoLevel) const;
    const std::vector<std::string>& GetModelStr() const { return weaponModels; }

    int armorId = 0;
    std::string weaponDes;
    int levelCount = 0;
    std::string levelInfo;  ///< the top level of each evolution
    int buyPrice = 0;
    std::string evoPrice, oneKeyPrice, weaponModel;
    int mainSkillId = 0;
    int mainSkillUnlockLevel = 0;
    int viceSkillId = 0;
    std::vector<int> levelInfos, evoPrices, oneKeyPrices;
    std::vector<std::string> weaponModels;
};

/// A row of "UIArmorLevelConfig", which all mechs share.
struct UIArmorLevelConfig {
    static void Describe(Type<UIArmorLevelConfig>& type);

    int levelId = 0;
    int starCount = 0;
    int upgradeCount = 0;
    int demage = 0;
    int crit = 0;
    int penetration = 0;  ///< also seconds off the skill's cool-down
    std::string upgradePrice;
    int quality = 0;
};

/// After a paid upgrade step.
struct OnArmorUpgradeEvent : GameEvent {
    static constexpr const char* Evt_Tag = "OnEquipmentUpgradeEvent";
    explicit OnArmorUpgradeEvent(int EquipId) : GameEvent(Evt_Tag), EquipId(EquipId) {}

    int EquipId;
};

/// The mechs, by item id; "weapon" here means a mech too. A mech's item level is its evolution, and its level proper
/// is kept beside it.
class UIArmorManager : public Component {
public:
    static void Describe(Type<UIArmorManager>& type);

    static inline Ref<UIArmorManager> instance;

    UIArmorConfig weaponConfig;  ///< the pattern for `ChangeWeaponConfig`
    int weaponID = 0;            ///< of the latest one-key evolution

    void Initialize();
    void OnCfgUpdateResult(const std::string& table);
    std::shared_ptr<UIArmorConfig> GetArmorConfig(int armorId) const;
    std::shared_ptr<UIArmorLevelConfig> GetLevelConfig(int armorId, int level) const;

    static constexpr int GetArmorCount() { return 5; }
    static int GetArmorIdByRole(int roleId) { return roleId - ItemID::Role1 + ItemID::WeaponStart; }
    static int GetWeaponIdByRole(int roleId) { return GetArmorIdByRole(roleId); }
    static int GetCurWeaponId();

    int GetArmorLevel(int id) const;
    void SetWeaponLevel(int id, int level);
    int GetUpgradeCount(int id) const;
    void SetUpgradeCount(int id, int count);
    int GetEvoLevel(int id) const;
    /// The first mech's bands hold for all.
    int GetArmorMaxLevel(int evoLevel) const;
    int GetArmorMaxEvoLevel(int armorId) const;

    Item GetLevelUpgradeItem(int armorId, int level) const;
    void OnBuyUpgradeCount(int id, PayPos pos);
    void AddUpgradeCount(int id);
    void AddLevel(int id);
    PayPrice GetBuyEvolevelPrice(int id) const;
    void OnBuyEvoLevel(int id, PayPos pos);
    void AddEvoLevel(int id);
    int GetWeaponOneKeyEvoPrice(int id, int evoLevel) const;
    void OnBuyOneKeyEvole(int armorId);
    void OneKeyEvoResult(bool ok);

    int GetLevelDemage(int armorId, int level) const { return LevelValue(armorId, level, &UIArmorLevelConfig::demage); }
    int GetLevelCrit(int armorId, int level) const { return LevelValue(armorId, level, &UIArmorLevelConfig::crit); }
    int GetLevelPenetration(int armorId, int level) const {
        return LevelValue(armorId, level, &UIArmorLevelConfig::penetration);
    }
    /// In seconds; `level` -1 is the mech's own.
    int GetLevelCD(int armorId, int level) const;

    bool IsGetCurArmor() const;
    std::vector<int> GetLockedArmorId() const;
    std::vector<int> GetUnLockedArmorId() const;
    bool IsGetAllArmor() const { return GetLockedArmorId().empty(); }
    bool IsAnyArmorGot() const { return !GetUnLockedArmorId().empty(); }
    bool CanWeaponUpgrade(int id) const;
    /// True while the current hero's mech is BELOW the top level.
    bool IsCurWeaponMaxLevel() const { return CanWeaponUpgrade(GetCurWeaponId()); }
    /// At the top of its band.
    bool IsEvolve(int id) const { return GetArmorLevel(id) >= GetArmorMaxLevel(GetEvoLevel(id)); }
    bool GetCanEvolve(int id) const { return GetEvoLevel(id) < GetArmorMaxEvoLevel(ItemID::WeaponStart); }
    bool IsCurWeaponMaxEvoLevel() const { return !GetCanEvolve(GetCurWeaponId()); }
    /// Counts from 0.
    static std::string GetQualitySprite(int evoLevel);

    Ref<Node> GetArmorModel(int id) const;
    Ref<Template> GetArmorPrefab(int id) const;
    Ref<Node> GetLevelModel(int armorId, int evoLevel) const;
    Ref<Template> GetLevelPrefab(int armorId, int evoLevel) const;

    // Sample tables, for developers.
    void CreateWeaponConfig();
    void CreateLevelConfig();
    void ChangeWeaponConfig();

private:
    void OnCreated() override;
    int LevelValue(int armorId, int level, int UIArmorLevelConfig::*field) const;
    bool PayForEvolution(int id, const PayPrice& price) const;

    Rows<UIArmorConfig> armorConfigs;
    Rows<UIArmorLevelConfig> levelConfigs;
};

}  // namespace lumenar
