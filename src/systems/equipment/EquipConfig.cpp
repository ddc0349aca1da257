/*
 * Binds field names to the members of the weapon table rows, and turns the list columns of the
 * imbue rows into numbers. Each Describe pairs a text name with a member pointer, so renaming a
 * member alone does not rename its field. Members filled in by InitData are not bound.
 */
#include "systems/equipment/EquipConfig.h"

#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

// m_EvolutionByLevel, the two price strings and levelIds are inherited from EvolutionPlan, and are
// listed here among the row's own fields.
void EquipConfigV2::Describe(Type<EquipConfigV2>& type) {
    type.Field("m_EquipId", &EquipConfigV2::m_EquipId)
        .Field("m_Name", &EquipConfigV2::m_Name)
        .Field("m_EquipDescriptipn", &EquipConfigV2::m_EquipDescriptipn)
        .Field("m_SkillId", &EquipConfigV2::m_SkillId)
        .Field("m_InitLevel", &EquipConfigV2::m_InitLevel)
        .Field("payConfigId", &EquipConfigV2::payConfigId)
        .Field("m_EvolutionByLevel", &EquipConfigV2::m_EvolutionByLevel)
        .Field("m_StrEvolutionLevelPrice", &EquipConfigV2::m_StrEvolutionLevelPrice)
        .Field("m_StrEvolutionPrice", &EquipConfigV2::m_StrEvolutionPrice)
        .Field("levelIds", &EquipConfigV2::levelIds)
        .Field("targetRoleId", &EquipConfigV2::targetRoleId)
        .Field("QualityImg", &EquipConfigV2::QualityImg);
}

// All four fields are inherited, as EquipLevel adds no members to GrowthLevel.
void EquipLevel::Describe(Type<EquipLevel>& type) {
    type.Field("levelId", &EquipLevel::levelId)
        .Field("upgradeCount", &EquipLevel::upgradeCount)
        .Field("upgradePriceId", &EquipLevel::upgradePriceId)
        .Field("cdBuff", &EquipLevel::cdBuff);
}

void EquipSkill::Describe(Type<EquipSkill>& type) {
    type.Field("m_Id", &EquipSkill::m_Id)
        .Field("m_Name", &EquipSkill::m_Name)
        .Field("m_Description", &EquipSkill::m_Description)
        .Field("m_InitCD", &EquipSkill::m_InitCD)
        .Field("m_CDDecrement", &EquipSkill::m_CDDecrement)
        .Field("m_Duration", &EquipSkill::m_Duration)
        .Field("skillSpriteName", &EquipSkill::skillSpriteName);
}

// The three list columns are bound as text; their number lists are left to InitData.
void EquipBuff::Describe(Type<EquipBuff>& type) {
    type.Field("EquipId", &EquipBuff::EquipId)
        .Field("OneKeyPriceId", &EquipBuff::OneKeyPriceId)
        .Field("ExpOfLevel", &EquipBuff::ExpOfLevel)
        .Field("Damage", &EquipBuff::Damage)
        .Field("LevelPriceId", &EquipBuff::LevelPriceId);
}

// EquipManagerV2::LoadData calls this after every load, on kept rows too, so it must bear
// repetition. Until it has run the lists are empty, and the getters give 0 or kNoPriceId.
void EquipBuff::InitData() {
    ConfigAnalyse::StrToIntArry(ExpOfLevel, expOfLevels);
    ConfigAnalyse::StrToIntArry(Damage, damages);
    ConfigAnalyse::StrToIntArry(LevelPriceId, levelPriceIds);
}

void TestText::Describe(Type<TestText>& type) {
    type.Field("age", &TestText::age)
        .Field("name", &TestText::name);
}

}  // namespace lumenar
