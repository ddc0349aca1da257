/*
 * Loads the four weapon tables, builds an EquipAttribute for each weapon row, and answers
 * questions by joining those rows with the item store and the player preferences. Imbue levels and
 * the steps towards the next one live in the preferences, while their prices and damages come from
 * the imbue rows. The attributes look up their skills through this manager, so its instance and
 * rows must be in place before they are built.
 */
#include "systems/equipment/EquipManagerV2.h"

#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/preferences/PlayerUtils.h"
#include "systems/common/Holdings.h"
#include "systems/common/Models.h"
#include "systems/common/TableLoading.h"
#include "systems/spending/PayTools.h"

namespace lumenar {

namespace {

const Register<EquipManagerV2> kRegistered;

constexpr std::string_view kWeaponTable = "EquipConfigV2", kLevelTable = "EquipLevel";
constexpr std::string_view kSkillTable = "EquipSkill", kBuffTable = "EquipBuff";
constexpr int kOneKeyImbueItem = 1680;
constexpr int kSampleWeapons = 7;

// The id enters the key as given, so callers must use the same form of id each time, or they read
// another entry.
std::string ImbueLevelKey(int equipId) { return fmt::format("ImbueLevel_{}", equipId); }
int CurrentWeapon() { return EquipManagerV2::GetEquipidByRole(GameDataManager::getCurrentRoleId()); }

}  // namespace

void EquipManagerV2::Describe(Type<EquipManagerV2>& type) {
    type.Method("CreateEquipConfigs", &EquipManagerV2::CreateEquipConfigs)
        .Method("CreateEquipLevelCfg", &EquipManagerV2::CreateEquipLevelCfg)
        .Method("CreateEquipSkillCfg", &EquipManagerV2::CreateEquipSkillCfg)
        .Method("CreateEquipBuffCfg", &EquipManagerV2::CreateEquipBuffCfg)
        .Method("CreateTestCfg", &EquipManagerV2::CreateTestCfg);
}

void EquipManagerV2::OnCreated() {
    // Must come before LoadData, because the EquipAttribute constructor reaches the manager
    // through `instance`.
    instance = this;
    LoadData();
}

void EquipManagerV2::LoadData() {
    const CallBack_Void_S reload = ReloadWith(this, &EquipManagerV2::OnLoadDataEnd);
    // A table that gives no rows leaves its list as it was, so the earlier rows stay in use.
    LoadRows(kWeaponTable, configList, reload);
    LoadRows(kLevelTable, levelList, reload);
    LoadRows(kSkillTable, skillList, reload);
    LoadRows(kBuffTable, buffList, reload);
    // Rebuilt only after the weapon and skill rows are in, since each constructor searches both.
    // The new objects read their evolution level from the preferences again; whoever still holds
    // an old one keeps the old rows with it.
    attributeList.clear();
    for (const auto& config : configList) attributeList.push_back(std::make_shared<EquipAttribute>(config));
    for (const auto& buff : buffList) buff->InitData();
}

void EquipManagerV2::OnLoadDataEnd(const std::string& table) {
    // A change in one table reloads all four, because an attribute holds rows from more than one
    // of them.
    if (table == kWeaponTable || table == kLevelTable || table == kSkillTable || table == kBuffTable) LoadData();
}

Item& EquipManagerV2::GetEquipItem(int id) { return Holdings::Of(GetEquipItemId(id)); }

std::shared_ptr<EquipConfigV2> EquipManagerV2::GetEquipConfig(int id) const { return FindRow(configList, &EquipConfigV2::m_EquipId, GetEquipItemId(id)); }

std::shared_ptr<EquipAttribute> EquipManagerV2::GetEquipAttribute(int id) const {
    for (const auto& weapon : attributeList) {
        if (weapon->m_Config->m_EquipId == GetEquipItemId(id)) return weapon;
    }
    return nullptr;
}

// Goes from the weapon row to its m_SkillId and from there to the skill row. Null when either is
// missing.
std::shared_ptr<EquipSkill> EquipManagerV2::GetEquipSkill(int id) const {
    const auto config = GetEquipConfig(id);
    return config ? FindRow(skillList, &EquipSkill::m_Id, config->m_SkillId) : nullptr;
}

// The row type is spelled out because levelId is inherited: &EquipLevel::levelId is a pointer to a
// member of GrowthLevel, and deduction would find two different types for Row.
std::shared_ptr<EquipLevel> EquipManagerV2::GetEquipLevel(int levelId) const { return FindRow<EquipLevel>(levelList, &EquipLevel::levelId, levelId); }

std::shared_ptr<EquipBuff> EquipManagerV2::GetBuffConfigById(int equipId) const { return FindRow(buffList, &EquipBuff::EquipId, equipId); }

Ref<Node> EquipManagerV2::GetEquipModel(int equipId, Ref<Node> parent) const {
    // Model numbers count from 1, so the weapon with the id EquipStartId() loads Equip_1. This
    // needs the item id, not an index.
    return PlaceModel(fmt::format("Players/Equip/Equip_{}", equipId - EquipStartId() + 1), parent);
}

bool EquipManagerV2::IsGetCurrentEquip() const { return Holdings::Owns(CurrentWeapon()); }
// Covers a run of consecutive ids from EquipStartId, so the weapon ids must have no gaps.
std::vector<int> EquipManagerV2::GetLockedEquipId() const { return Holdings::Missing(EquipStartId(), GetEquipCount()); }

bool EquipManagerV2::IsEquipEvolvable(int id) const {
    const auto weapon = GetEquipAttribute(id);
    return weapon && weapon->IsEvolvable();
}

bool EquipManagerV2::IsCurEquipEvolvable() const { return IsEquipEvolvable(CurrentWeapon()); }

bool EquipManagerV2::IsEquipMaxLevel(int id) const {
    const auto weapon = GetEquipAttribute(id);
    return weapon && weapon->ELevel() >= weapon->GetMaxLevel();
}

// Weapons the player does not own are passed over, so the answer is true when none is owned.
bool EquipManagerV2::IsAllEquipEvoleToMax() const {
    return std::ranges::none_of(attributeList, [](const auto& weapon) {
        return Holdings::Owns(weapon->m_Config->m_EquipId) && weapon->m_EvoLevel < weapon->GetMaxEvoLevel();
    });
}

// A weapon without a saved level is at 1, as imbue levels count from 1.
int EquipManagerV2::GetImbueLevel(int equipId) const { return PlayerUtils::GetInt(ImbueLevelKey(equipId), 1); }

void EquipManagerV2::AddImbueLevel(int equipId, int num) {
    // The clamp holds the level between 1 and the maximum, whatever `num` is. OneKeyImbue relies
    // on this when it adds more levels than are left.
    PlayerUtils::Save(ImbueLevelKey(equipId), std::clamp(GetImbueLevel(equipId) + num, 1, MaxImbueLevel()));
    // Follows the save, so a listener that asks for the imbue level reads the new one.
    GameEventDispatcher::dispatcherEvent(this, EquipImbueUpEvent(equipId));
}

// The level is the caller's, not the saved one, so other levels can be asked about too. 0 without
// an imbue row.
int EquipManagerV2::BuffDamage(int equipId, int imbueLevel) const {
    const auto buff = GetBuffConfigById(equipId);
    return buff ? buff->GetBuffDamage(imbueLevel) : 0;
}

int EquipManagerV2::GetBuffExp(int equipId) const {
    const auto buff = GetBuffConfigById(equipId);
    return buff ? buff->GetBuffExpOfLevel(GetImbueLevel(equipId)) : 0;
}

// The current imbue level is part of the key: weapon 7 at level 2 uses "ImbueUpCount_2_Weapon_7".
// Once the level rises, reads and writes go to another entry, so no reset is needed, but a count
// saved after the rise belongs to the new level.
std::string EquipManagerV2::ImbueStepsKey(int equipId) const { return fmt::format("ImbueUpCount_{}_Weapon_{}", GetImbueLevel(equipId), equipId); }

int EquipManagerV2::GetImbueUpCount(int equipId) const { return PlayerUtils::GetInt(ImbueStepsKey(equipId)); }
void EquipManagerV2::SetImbueUpCount(int equipId, int count) { PlayerUtils::Save(ImbueStepsKey(equipId), count); }

// The price of leaving the saved level. kNoPriceId when the weapon has no imbue row or its list
// has no entry for that level.
int EquipManagerV2::GetImbueUpPrice(int equipId) const {
    const auto buff = GetBuffConfigById(equipId);
    return buff ? buff->GetBuffUpPriceId(GetImbueLevel(equipId)) : kNoPriceId;
}

int EquipManagerV2::GetOneKeyImbuePrice(int equipId) const {
    const auto buff = GetBuffConfigById(equipId);
    return buff ? buff->OneKeyPriceId : kNoPriceId;
}

// At the top imbue level a purchase would be taken and the level clamped back: nothing is sold there.
void EquipManagerV2::BuyImbueLevel(int equipId) {
    // SpendCurrency stands last in the condition because it takes the payment; the level rises
    // only if it succeeds.
    if (!IsImbueMax(equipId) && PayTools::GetPrice(GetImbueUpPrice(equipId)).SpendCurrency()) AddImbueLevel(equipId, 1);
}

void EquipManagerV2::OneKeyImbue(int equipId) {
    // As above: at the top the item would be bought for a level that cannot rise.
    if (IsImbueMax(equipId)) return;
    // The callback captures its own Ref and a copy of the id, so it does not depend on this call's
    // parameters still being there.
    PayTools::BuyItem(kOneKeyImbueItem, GetOneKeyImbuePrice(equipId), 1, PayPos::武器界面, [self = Ref(this), equipId](bool paid) {
        // Adding the whole maximum reaches the top from any level. Were the maximum 5, level 2
        // would become 7 and be clamped to 5.
        if (paid) self->AddImbueLevel(equipId, MaxImbueLevel());
    });
}

void EquipManagerV2::CreateEquipConfigs() {
    WriteSampleRows<EquipConfigV2>(kWeaponTable, kSampleWeapons, [](EquipConfigV2& row, int i) {
        row.m_Name = "武器名称";
        row.m_EquipId = EquipStartId() + i;
        // Matches the ids that CreateEquipSkillCfg writes, which count from 1, so each sample
        // weapon finds a skill.
        row.m_SkillId = i + 1;
        row.payConfigId = 45 + i;
        row.m_EvolutionByLevel = "5,10";
        row.m_StrEvolutionLevelPrice = "21,21";
        row.m_StrEvolutionPrice = "51,51";
        row.targetRoleId = 101 + i;
    });
}

void EquipManagerV2::CreateEquipLevelCfg() {
    // The rows run from price "2_100" with a cdBuff of 0 to "2_1600" with 30.
    WriteSampleRows<EquipLevel>(kLevelTable, 16, [](EquipLevel& row, int i) {
        row.levelId = i + 1;
        row.upgradeCount = 1;
        row.upgradePriceId = fmt::format("2_{}", 100 * row.levelId);
        row.cdBuff = static_cast<float>(2 * i);
    });
}

void EquipManagerV2::CreateEquipSkillCfg() {
    WriteSampleRows<EquipSkill>(kSkillTable, 20, [](EquipSkill& row, int i) {
        row.m_Id = i + 1;
        row.m_Name = fmt::format("技能名称{}", row.m_Id);
        row.m_Description = fmt::format("技能描述{}", row.m_Id);
        row.skillSpriteName = "技能图片";
    });
}

void EquipManagerV2::CreateEquipBuffCfg() {
    WriteSampleRows<EquipBuff>(kBuffTable, kSampleWeapons, [](EquipBuff& row, int i) {
        row.EquipId = EquipStartId() + i;
        row.OneKeyPriceId = 35;
        row.ExpOfLevel = "1,1,1,1";
        row.Damage = "200,220,240,260,280";
        // One price fewer than damages: the fifth level has a damage but nothing to buy beyond it.
        row.LevelPriceId = "31,31,31,31";
    });
}

void EquipManagerV2::CreateTestCfg() {
    // The braces fill `age` and then `name`, so this depends on the order of the members in
    // TestText.
    WriteSampleRows<TestText>("TestText", kSampleWeapons, [](TestText& row, int i) { row = {EquipStartId() + i, engine::ToText(i + 1)}; });
}

}  // namespace lumenar
