/*
 * Binds the columns of the pet tables to struct fields and turns list columns, which arrive as
 * text, into numbers. Describe supplies the bindings used for loading and writing; InitData must
 * follow a load before the parsed lists can be used. A skill's usable flag takes another path,
 * living in the player's preferences under a key made from the skill id.
 */
#include "systems/pets/PetConfig.h"

#include "core/preferences/PlayerUtils.h"
#include "systems/common/TableLoading.h"
#include "systems/pets/PetManager.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

namespace {

const Register<PetConfigDebug> kRegistered;

// Shared by Init and Save so that both meet at the same key, such as "skill_useable_4" for skill
// 4.
std::string UsableKey(int skillId) { return fmt::format("skill_useable_{}", skillId); }

}  // namespace

// The strings are the names looked for in the data, so they must keep their spelling even if a
// member is renamed. The evolution and level columns that PetConfig does not declare come from
// EvolutionPlan. skillIdsArr is left out because InitData derives it.
void PetConfig::Describe(Type<PetConfig>& type) {
    type.Field("m_Name", &PetConfig::m_Name)
        .Field("m_Sex", &PetConfig::m_Sex)
        .Field("m_PetId", &PetConfig::m_PetId)
        .Field("m_Version", &PetConfig::m_Version)
        .Field("m_BuffId", &PetConfig::m_BuffId)
        .Field("m_SkillIds", &PetConfig::m_SkillIds)
        .Field("m_InitLevel", &PetConfig::m_InitLevel)
        .Field("buyFragmentId", &PetConfig::buyFragmentId)
        .Field("priceInFragement", &PetConfig::priceInFragement)
        .Field("upgradeFragmentId", &PetConfig::upgradeFragmentId)
        .Field("payConfigId", &PetConfig::payConfigId)
        .Field("m_StrExpByLevel", &PetConfig::m_StrExpByLevel)
        .Field("m_FoodPackByLevel", &PetConfig::m_FoodPackByLevel)
        .Field("m_EvolutionByLevel", &PetConfig::m_EvolutionByLevel)
        .Field("m_StrEvolutionLevelPrice", &PetConfig::m_StrEvolutionLevelPrice)
        .Field("m_StrEvolutionPrice", &PetConfig::m_StrEvolutionPrice)
        .Field("levelIds", &PetConfig::levelIds)
        .Field("m_DescriptionOnEvo", &PetConfig::m_DescriptionOnEvo)
        .Field("targetRoleId", &PetConfig::targetRoleId)
        .Field("QualityImg", &PetConfig::QualityImg);
}

// Must run before a PetAttribute is built for this pet, since its skills are picked by these ids.
void PetConfig::InitData() { skillIdsArr = ConfigAnalyse::ChangeStringToIntList(m_SkillIds); }

// Gives 30 entries, "100, 200, ..., 3000", one for each step of 100.
std::string PetConfig::DefaultExpByLevel() {
    std::vector<std::string> entries;
    for (int exp = 100; exp <= 3000; exp += 100) entries.push_back(engine::ToText(exp));
    return engine::Join(entries, ", ");
}

// The separator stands only between entries: "72_5" three times with ", " gives "72_5, 72_5,
// 72_5". The parentheses matter, as they select the constructor that makes `count` copies.
std::string PetConfig::Repeated(const std::string& entry, int count, std::string_view separator) {
    return engine::Join(std::vector<std::string>(count, entry), separator);
}

void PetBuff::Describe(Type<PetBuff>& type) {
    type.Field("m_Id", &PetBuff::m_Id)
        .Field("m_Description", &PetBuff::m_Description)
        .Field("m_InitBonus", &PetBuff::m_InitBonus)
        .Field("m_BonusIncrement", &PetBuff::m_BonusIncrement);
}

// countList and isUsable are not bound: the first is parsed from m_PartisCount and the second
// comes from the preferences.
void PetSkill::Describe(Type<PetSkill>& type) {
    type.Field("m_Id", &PetSkill::m_Id)
        .Field("m_Name", &PetSkill::m_Name)
        .Field("m_Description", &PetSkill::m_Description)
        .Field("m_baseEffect", &PetSkill::m_baseEffect)
        .Field("m_Increment", &PetSkill::m_Increment)
        .Field("m_DescriptionAdd", &PetSkill::m_DescriptionAdd)
        .Field("m_InitCD", &PetSkill::m_InitCD)
        .Field("m_CDDecrement", &PetSkill::m_CDDecrement)
        .Field("m_Duration", &PetSkill::m_Duration)
        .Field("skillSpriteName", &PetSkill::skillSpriteName)
        .Field("skillColor", &PetSkill::skillColor)
        .Field("priceInDiamond", &PetSkill::priceInDiamond)
        .Field("m_PartisCount", &PetSkill::m_PartisCount)
        .Field("m_PartisInterval", &PetSkill::m_PartisInterval);
}

// Only "u_1" counts as usable. Because SetIsUsable also saves, a skill with no stored value gets
// "u_0" written on its first load.
void PetSkill::Init() { SetIsUsable(PlayerUtils::GetString(UsableKey(m_Id)) == "u_1"); }
void PetSkill::InitData() { countList = ConfigAnalyse::ChangeStringToIntList(m_PartisCount); }
void PetSkill::Save() const { PlayerUtils::Save(UsableKey(m_Id), isUsable ? "u_1" : "u_0"); }

// Writes through at once, so callers need no separate Save.
void PetSkill::SetIsUsable(bool value) {
    isUsable = value;
    Save();
}

// Apart from petQuality, these fields are inherited from GrowthLevel.
void PetLevel::Describe(Type<PetLevel>& type) {
    type.Field("levelId", &PetLevel::levelId)
        .Field("upgradeCount", &PetLevel::upgradeCount)
        .Field("upgradePriceId", &PetLevel::upgradePriceId)
        .Field("cdBuff", &PetLevel::cdBuff)
        .Field("petQuality", &PetLevel::petQuality);
}

void PetFood::Describe(Type<PetFood>& type) {
    type.Field("m_Exp", &PetFood::m_Exp)
        .Field("m_priceLess", &PetFood::m_priceLess)
        .Field("m_priceMore", &PetFood::m_priceMore)
        .Field("m_ItemId", &PetFood::m_ItemId);
}

// The tables are not bound, so reading the document leaves them untouched and writing it puts out
// the address alone.
void PetConfigs::Describe(Type<PetConfigs>& type) {
    type.Field("ServerURL", &PetConfigs::ServerURL);
}

void PetTalkText::Describe(Type<PetTalkText>& type) {
    type.Field("hungry", &PetTalkText::hungry)
        .Field("idle", &PetTalkText::idle)
        .Field("feed", &PetTalkText::feed)
        .Field("levelup", &PetTalkText::levelup)
        .Field("growup", &PetTalkText::growup)
        .Field("getOnBoat", &PetTalkText::getOnBoat)
        .Field("getOutBoat", &PetTalkText::getOutBoat)
        .Field("feed2", &PetTalkText::feed2)
        .Field("tap2", &PetTalkText::tap2)
        .Field("hungry2", &PetTalkText::hungry2)
        .Field("idle2", &PetTalkText::idle2);
}

// The food is found by item id, and mFood is null when no row has that id. FeedPet checks for this
// before it takes any food.
FoodPack::FoodPack(int foodItemId, int count) : mFood(PetManager::SharedPetManager()->GetPetFoodByItemId(foodItemId)), mCount(count) {}

void PetConfigDebug::Describe(Type<PetConfigDebug>& type) {
    type.Method("CreateDeafultPetConfig", &PetConfigDebug::CreateDeafultPetConfig)
        .Method("CreateDefaultPetFood", &PetConfigDebug::CreateDefaultPetFood);
}

// The food table must already be loaded, as the rows written are those PetManager holds at this
// moment.
void PetConfigDebug::CreateDefaultPetFood() {
    FileUtil::writeConfigToFile("tmp_pet_config", CopyRows(PetManager::SharedPetManager()->m_PetConfigs.m_PetFoodArr), false);
}

}  // namespace lumenar
