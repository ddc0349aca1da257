/*
 * Defines the data that EquipManagerV2 joins: a weapon row names its skill by m_SkillId, and an
 * imbue row names its weapon by EquipId. The imbue getters read number lists that InitData makes
 * from the text columns, so it has to run before them.
 */
#pragma once
#include "systems/common/Evolution.h"

/// The rows of the weapon tables.

namespace lumenar {

struct EquipConfigV2 : EvolutionPlan {
    static void Describe(Type<EquipConfigV2>& type);

    int m_EquipId = 0;
    std::string m_Name;
    std::string m_EquipDescriptipn;
    int m_SkillId = 0;  ///< in "EquipSkill" and in "UISkillConfigs"
    int m_InitLevel = 1;
    int payConfigId = 0;
    int targetRoleId = 0;
    std::string QualityImg;
};

struct EquipLevel : GrowthLevel {
    static void Describe(Type<EquipLevel>& type);
};

struct EquipSkill {
    static void Describe(Type<EquipSkill>& type);

    int m_Id = 0;
    std::string m_Name = "技能名称";
    std::string m_Description = "收集场景中的金币";
    float m_InitCD = 20;
    float m_CDDecrement = 3;
    float m_Duration = 5;
    std::string skillSpriteName = "cw_fangda";
};

/// A weapon's imbuing; the lists go by imbue level.
struct EquipBuff {
    static void Describe(Type<EquipBuff>& type);

    void InitData();
    // With damages "200,220,240,260,280", level 9 reads 280; an empty list gives 0.
    int GetBuffDamage(int level) const { return ClampedEntry(damages, level); }
    int GetBuffExpOfLevel(int level) const { return ClampedEntry(expOfLevels, level); }
    // Not clamped, unlike the two above: with four prices, level 5 has no price instead of
    // repeating the fourth.
    int GetBuffUpPriceId(int level) const { return EntryOr(levelPriceIds, level, kNoPriceId); }

    int EquipId = 0;
    int OneKeyPriceId = 0;
    std::string ExpOfLevel, Damage, LevelPriceId;
    std::vector<int> expOfLevels, damages, levelPriceIds;
};

struct TestText {
    static void Describe(Type<TestText>& type);

    int age = 0;
    std::string name;
};

}  // namespace lumenar
