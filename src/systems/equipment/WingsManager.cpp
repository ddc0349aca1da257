/*
 * Loads the wings table when the component is created and again when that table changes, then
 * answers questions about ids, ownership and level. Ownership and level are read from the player's
 * items through Holdings, so nothing about the player is kept here.
 */
#include "systems/equipment/WingsManager.h"

#include "core/blackboard/GameDataManager.h"
#include "systems/common/Holdings.h"
#include "systems/common/TableLoading.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

namespace {

const Register<WingsManager> kRegistered;

constexpr std::string_view kTable = "WingsConfig";

}  // namespace

void WingsConfig::Describe(Type<WingsConfig>& type) {
    type.Field("m_WingsId", &WingsConfig::m_WingsId)
        .Field("m_Name", &WingsConfig::m_Name)
        .Field("payConfigId", &WingsConfig::payConfigId)
        .Field("targetRoleId", &WingsConfig::targetRoleId)
        .Field("QualityImg", &WingsConfig::QualityImg)
        .Field("OneKeyPriceId", &WingsConfig::OneKeyPriceId)
        .Field("LevelUpPrices", &WingsConfig::LevelUpPrices)
        .Field("LevelValues", &WingsConfig::LevelValues);
}

// Turns the two texts into the lists that the level getters index; until it has run, both lists
// are empty.
void WingsConfig::InitData() {
    ConfigAnalyse::StrToIntArry(LevelUpPrices, upgradePrices);
    ConfigAnalyse::StrToIntArry(LevelValues, levelValues);
}

int WingsConfig::GetCurLevelValue() const { return GetLevelValue(Holdings::LevelOf(m_WingsId)); }

int WingsConfig::GetLevelUpgradePrice(int level) const {
    // The top level goes along with the list, so the helper can tell the last level from the ones
    // before it.
    return LevelUpgradePriceId(upgradePrices, level, WingsManager::WingsMaxLevel());
}

void WingsManager::Describe(Type<WingsManager>& type) {
    type.Method("CreateWingsConfigs", &WingsManager::CreateWingsConfigs);
}

void WingsManager::OnCreated() {
    instance = this;
    loadData();
}

void WingsManager::loadData() {
    LoadAndInitRows(kTable, configList, ReloadWith(this, &WingsManager::OnLoadDataEnd));
}

void WingsManager::OnLoadDataEnd(const std::string& table) {
    if (table == kTable) loadData();
}

void WingsManager::CreateWingsConfigs() {
    // Row 0 becomes wings 500 with pay id 45 for role 101, row 6 wings 506 with 51 for 107. Prices
    // and level values stay empty.
    WriteSampleRows<WingsConfig>(kTable, 7, [](WingsConfig& row, int i) {
        row.m_WingsId = WingsStartId() + i;
        row.m_Name = fmt::format("翅膀{}", i + 1);
        row.payConfigId = 45 + i;
        row.targetRoleId = 101 + i;
        row.QualityImg = "jl_S";
    });
}

int WingsManager::GetCurrentWingsId() { return GetWingsIdByRole(GameDataManager::getCurrentRoleId()); }
Item& WingsManager::GetWingsItem(int id) { return Holdings::Of(GetWingsItemId(id)); }

// Rows are keyed by item id, so an index has to be converted before the search.
std::shared_ptr<WingsConfig> WingsManager::GetWingsConfig(int id) const { return FindRow(configList, &WingsConfig::m_WingsId, GetWingsItemId(id)); }

bool WingsManager::IsGetCurrentWings() const { return Holdings::Owns(GetCurrentWingsId()); }
// Unlike the two lookups above, this takes the id as it is, so an index will not do.
bool WingsManager::IsWingsMaxLevel(int wingsId) const { return Holdings::LevelOf(wingsId) >= WingsMaxLevel(); }
// Assumes item ids without gaps: seven rows stand for 500 to 506.
std::vector<int> WingsManager::GetLockedWingsId() const { return Holdings::Missing(WingsStartId(), WingsCount()); }

}  // namespace lumenar
