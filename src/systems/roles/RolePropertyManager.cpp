/*
 * Loads the heroes' property and fight value tables and answers lookups in them by hero id.
 * Initialize fills both row sets and hands the loaders a reload callback, which leads back through
 * OnCfgUpdateResult to Initialize when a table changes. Until it has run, the lookups find no rows
 * and the level and experience getters fall back to 1 and 0. CreateRolePropertyConfig stands
 * apart: it writes sample rows for the property table.
 */
#include "systems/roles/RolePropertyManager.h"

#include "systems/common/Models.h"
#include "systems/common/TableLoading.h"

namespace lumenar {

namespace {

const Register<RolePropertyManager> kRegistered;

constexpr std::string_view kPropertyTable = "RolePropertysConfig", kFightValueTable = "FightValueConfig";

// The index in the result stands for the level, so the length must match the text: "10,x,30" gives
// 10, 0, 30.
std::vector<float> ParseValues(std::string_view list) {
    std::vector<float> values;
    for (const std::string& entry : engine::Split(list, ',')) {
        const std::optional<float> value = engine::ParseFloat(entry);
        // A damaged entry counts as nothing and keeps its place, so that the entries after it still match their levels.
        if (!value) engine::Log::Error(fmt::format("\"{}\" is no fight value", entry));
        values.push_back(value.value_or(0));
    }
    return values;
}

// Levels count from 1, so level 1 gets the base values. Level 21 has step 20: experence 3000,
// upgradeCount 20 / 10 + 1 = 3, attackValue 120 and price "2_2100".
LevelPropertyConfig SampleLevel(int level) {
    const int step = level - 1;
    const auto rise = static_cast<float>(step);
    const std::string price = fmt::format("2_{}", 100 * level);
    return {
        .level = level,
        .experence = 1000 + 100 * step,
        .upgradeCount = step / 10 + 1,
        .attackValue = 100 + rise,
        .critRate = 0.07f + 0.005f * rise,
        .critDemage = 2 + 0.01f * rise,
        .propDuration = 0.08f + 0.002f * rise,
        .coinAddition = 0.1f + 0.005f * rise,
        .attackPrice = price,
        .critRatePrice = price,
        .critDemagePrice = price,
        .propDurationPrice = price,
        .coinAdditionPrice = price,
    };
}

}  // namespace

void FightValueConfig::Describe(Type<FightValueConfig>& type) {
    type.Field("RoleId", &FightValueConfig::RoleId)
        .Field("BaseValue", &FightValueConfig::BaseValue)
        .Field("PetAddition", &FightValueConfig::PetAddition)
        .Field("DeviceAddition", &FightValueConfig::DeviceAddition)
        .Field("WeaponAddition", &FightValueConfig::WeaponAddition)
        .Field("WingsAddition", &FightValueConfig::WingsAddition);
}

// Each list is assigned, not appended to, so a second call replaces the parsed values.
void FightValueConfig::InitData() {
    base_value = ParseValues(BaseValue);
    pet_addition = ParseValues(PetAddition);
    device_addition = ParseValues(DeviceAddition);
    weapon_addition = ParseValues(WeaponAddition);
    wing_addition = ParseValues(WingsAddition);
}

float FightValueConfig::GetTotalValue() const {
    // No list is that long: the sum relies on ClampedEntry to bring the index back to the last
    // entry of each list.
    constexpr int kTop = std::numeric_limits<int>::max();
    return GetBaseValue(kTop) + GetPetAddition(kTop) + GetDeviceAddition(kTop) + GetWeaponAddition(kTop) + GetWingAddition(kTop);
}

void RolePropertyManager::Describe(Type<RolePropertyManager>& type) {
    type.Method("CreateRolePropertyConfig", &RolePropertyManager::CreateRolePropertyConfig);
}

void RolePropertyManager::Initialize() {
    const CallBack_Void_S reload = ReloadWith(this, &RolePropertyManager::OnCfgUpdateResult);
    LoadRows(kPropertyTable, properties, reload);
    LoadAndInitRows(kFightValueTable, fightValues, reload);
}

void RolePropertyManager::OnCfgUpdateResult(const std::string& cfgName) {
    // A change to either table reloads both; other table names are ignored.
    if (cfgName == kPropertyTable || cfgName == kFightValueTable) Initialize();
}

std::shared_ptr<FightValueConfig> RolePropertyManager::GetFightValueConfig(int roleId) const { return FindRow(fightValues, &FightValueConfig::RoleId, roleId); }

// Null for a hero without a row, after logging it; the methods below check for that and fall back
// to a default.
std::shared_ptr<RolePropertyConfig> RolePropertyManager::GetRoleProperty(int roleId) const {
    const auto row = FindRow(properties, &RolePropertyConfig::roleId, roleId);
    if (!row) engine::Log::Error(fmt::format("can not find property {}", roleId));
    return row;
}

void RolePropertyManager::AddExerperience(int amount) {
    // Level and experience are shared by all heroes, so the first hero's row serves as the way in
    // to them, here and in the two getters below.
    if (const auto row = GetRoleProperty(ItemID::Role1)) row->AddExperence(amount);
}

int RolePropertyManager::GetRoleLevel() const {
    const auto row = GetRoleProperty(ItemID::Role1);
    return row ? row->GetRoleLevel() : 1;
}

int RolePropertyManager::GetExperence() const {
    const auto row = GetRoleProperty(ItemID::Role1);
    return row ? row->Experience() : 0;
}

std::vector<int> RolePropertyManager::GetUnmaxProperty(int roleId) const {
    const auto row = GetRoleProperty(roleId);
    // A hero without a row also gives an empty list, which IsRolePropertyMaxLevel reads as fully
    // upgraded.
    return row ? row->GetUnMaxProperty() : std::vector<int>();
}

Ref<Node> RolePropertyManager::GetRolePropertyPrefab(Ref<Node> parent) const { return PlaceModel("UI/RolePropertyPrefab", parent); }

void RolePropertyManager::CreateRolePropertyConfig() {
    WriteSampleRows<RolePropertyConfig>(kPropertyTable, 6, [](RolePropertyConfig& row, int i) {
        row.roleId = ItemID::Role1 + i;
        // Positional, in the field order of PropertyUnlockLevel: attack 0, critRate 5, critDemage
        // 5, propDuration 20, coinAddition 10.
        row.unLevel = {0, 5, 5, 20, 10};
        for (int level = 1; level <= 30; ++level) row.pConfigs.push_back(SampleLevel(level));
    });
}

}  // namespace lumenar
