/*
 * Declares how the rest of the game looks up, counts and imbues the heroes' weapons. Loaded rows
 * sit in five private lists, and the count of weapons comes from one of them, the attribute list.
 * The ownership questions rest on the list of locked ids, and the damage getters differ only in
 * the imbue level that they hand to BuffDamage.
 */
#pragma once
#include "systems/equipment/EquipAttribute.h"

namespace lumenar {

/// The equipment system's host; nothing is asked of it.
class EquipInf {
public:
    virtual ~EquipInf() = default;
};

/// The heroes' weapons. An `id` is an item id or an index, an `equipId` an item id; what is not found is null.
class EquipManagerV2 : public Component {
public:
    static void Describe(Type<EquipManagerV2>& type);

    static inline Ref<EquipManagerV2> instance;

    static constexpr int EquipStartId() { return 850; }
    static constexpr int MaxImbueLevel() { return 5; }

    // Takes ownership of the host; a host set earlier is destroyed by the assignment.
    void Initialize(std::unique_ptr<EquipInf> inf) { mInf = std::move(inf); }
    void LoadData();
    void OnLoadDataEnd(const std::string& table);

    // Stays 0 until attribute rows are loaded, whatever the other lists hold.
    int GetEquipCount() const { return static_cast<int>(attributeList.size()); }
    static int GetEquipItemId(int id) { return ItemIdFrom(id, EquipStartId()); }
    // Relies on roles and weapons being numbered in the same order: Role1 gives 850 and the role
    // after it 851. The role is not range-checked.
    static int GetEquipidByRole(int roleId) { return roleId - ItemID::Role1 + EquipStartId(); }
    static Item& GetEquipItem(int id);
    std::shared_ptr<EquipConfigV2> GetEquipConfig(int id) const;
    std::shared_ptr<EquipAttribute> GetEquipAttribute(int id) const;
    std::shared_ptr<EquipSkill> GetEquipSkill(int id) const;
    std::shared_ptr<EquipLevel> GetEquipLevel(int levelId) const;
    std::shared_ptr<EquipBuff> GetBuffConfigById(int equipId) const;
    Ref<Node> GetEquipModel(int equipId, Ref<Node> parent = {}) const;

    bool IsGetCurrentEquip() const;
    std::vector<int> GetLockedEquipId() const;
    bool IsAllWeaponGot() const { return GetLockedEquipId().empty(); }
    // False on an empty table, since no list size is below 0. With 7 weapons, 7 locked ids give
    // false and 6 give true.
    bool IsAnyWeaponGot() const { return std::ssize(GetLockedEquipId()) < GetEquipCount(); }

    bool IsEquipEvolvable(int id) const;
    bool IsCurEquipEvolvable() const;
    bool IsEquipMaxLevel(int id) const;
    bool IsAllEquipEvoleToMax() const;

    // Imbuing.
    int GetImbueLevel(int equipId) const;
    void AddImbueLevel(int equipId, int num);
    // A stored level above 5 counts as full too.
    bool IsImbueMax(int equipId) const { return GetImbueLevel(equipId) >= MaxImbueLevel(); }
    int GetCurBuffDamage(int equipId) const { return BuffDamage(equipId, GetImbueLevel(equipId)); }
    // For a weapon at level 5 this asks BuffDamage about level 6.
    int GetNextBuffDamage(int equipId) const { return BuffDamage(equipId, GetImbueLevel(equipId) + 1); }
    int GetOriginBuffDamage(int equipId) const { return BuffDamage(equipId, 1); }
    int GetBuffExp(int equipId) const;
    int GetImbueUpCount(int equipId) const;
    void SetImbueUpCount(int equipId, int count);
    /// Price ids.
    int GetImbueUpPrice(int equipId) const;
    int GetOneKeyImbuePrice(int equipId) const;
    void BuyImbueLevel(int equipId);
    void OneKeyImbue(int equipId);

    // Sample tables, for developers.
    void CreateEquipConfigs();
    void CreateEquipLevelCfg();
    void CreateEquipSkillCfg();
    void CreateEquipBuffCfg();
    void CreateTestCfg();

private:
    void OnCreated() override;
    int BuffDamage(int equipId, int imbueLevel) const;
    std::string ImbueStepsKey(int equipId) const;

    Rows<EquipSkill> skillList;
    Rows<EquipLevel> levelList;
    Rows<EquipConfigV2> configList;
    Rows<EquipAttribute> attributeList;
    Rows<EquipBuff> buffList;
    std::unique_ptr<EquipInf> mInf;
};

}  // namespace lumenar
