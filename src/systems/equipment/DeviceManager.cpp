/*
 * Keeps the rows of the device table and answers questions about single devices and the current
 * role's one. Roles, devices and models are tied by arithmetic on their ids, not by a look-up.
 * Ownership and level are not stored here but read through Holdings. The table is loaded when the
 * component is created, and again when a reload reports its name.
 */
#include "systems/equipment/DeviceManager.h"

#include "core/blackboard/GameDataManager.h"
#include "systems/common/Holdings.h"
#include "systems/common/Models.h"
#include "systems/common/TableLoading.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

namespace {

const Register<DeviceManager> kRegistered;

constexpr std::string_view kTable = "DeviceConfig";

}  // namespace

void DeviceConfig::Describe(Type<DeviceConfig>& type) {
    type.Field("m_DeviceId", &DeviceConfig::m_DeviceId)
        .Field("m_Name", &DeviceConfig::m_Name)
        .Field("payConfigId", &DeviceConfig::payConfigId)
        .Field("targetRoleId", &DeviceConfig::targetRoleId)
        .Field("QualityImg", &DeviceConfig::QualityImg)
        .Field("m_DeviceDescription", &DeviceConfig::m_DeviceDescription)
        .Field("OneKeyPriceID", &DeviceConfig::OneKeyPriceID)
        .Field("SkillName", &DeviceConfig::SkillName)
        .Field("SkillIcon", &DeviceConfig::SkillIcon)
        .Field("SkillDescription", &DeviceConfig::SkillDescription)
        .Field("LevelUpPrices", &DeviceConfig::LevelUpPrices)
        .Field("LevelCDs", &DeviceConfig::LevelCDs);
}

// LoadAndInitRows also calls this on rows it kept because nothing was read, so it has to bear
// being run again on the same row.
void DeviceConfig::InitData() {
    ConfigAnalyse::StrToIntArry(LevelUpPrices, upgradePrices);
    ConfigAnalyse::StrToIntArry(LevelCDs, levelCD);
}

// With cooldowns of "60,45,30,20,15", level 3 gives 30 and level 0 reads the nearer end, 60.
int DeviceConfig::GetCurLevelCD() const { return GetLevelCd(Holdings::LevelOf(m_DeviceId)); }

int DeviceConfig::GetLevelUpgradePrice(int level) const {
    // With prices "31,32,33,34", level 2 gives 32. Level 5 is clamped to 4 and gives 34, so
    // callers must test for the top level themselves.
    return LevelUpgradePriceId(upgradePrices, level, DeviceManager::DeviceMaxLevel());
}

void DeviceManager::Describe(Type<DeviceManager>& type) {
    type.Method("CreateDeviceConfigs", &DeviceManager::CreateDeviceConfigs);
}

void DeviceManager::OnCreated() {
    instance = this;
    loadData();
}

void DeviceManager::loadData() {
    // The handler goes along with each load, and a report for this table leads back here through
    // OnLoadDataEnd.
    LoadAndInitRows(kTable, configList, ReloadWith(this, &DeviceManager::OnLoadDataEnd));
}

void DeviceManager::OnLoadDataEnd(const std::string& table) {
    if (table == kTable) loadData();
}

void DeviceManager::CreateDeviceConfigs() {
    WriteSampleRows<DeviceConfig>(kTable, 7, [](DeviceConfig& row, int i) {
        row.m_DeviceId = DeviceStartId() + i;
        row.m_Name = fmt::format("名称{}", i + 1);
        row.payConfigId = 45 + i;
        row.QualityImg = "xuanren_s";
        row.m_DeviceDescription = "Glimrod描述信息";
        row.OneKeyPriceID = 35;
        row.SkillName = "Glimrod技能";
        row.SkillIcon = "技能图标";
        row.SkillDescription = "Glimrod技能描述";
        // Four prices stand against five cooldowns, because a price belongs to leaving a level and
        // the fifth is the last.
        row.LevelUpPrices = "31,32,33,34";
        row.LevelCDs = "60,45,30,20,15";
    });
}

// The role's distance from ItemID::Role1 is added to DeviceStartId: the role two after Role1 has
// device 302.
int DeviceManager::GetCurrentDeviceId() { return GetDeviceIdByRole(GameDataManager::getCurrentRoleId()); }
Item& DeviceManager::GetDeviceItem(int id) { return Holdings::Of(GetDeviceItemId(id)); }

// Takes an index as well, so 2 and 302 find the same row. Null when the table has no such row.
std::shared_ptr<DeviceConfig> DeviceManager::GetDeviceConfig(int id) const { return FindRow(configList, &DeviceConfig::m_DeviceId, GetDeviceItemId(id)); }

int DeviceManager::GetCurDeviceCD() const {
    const auto config = GetDeviceConfig(GetCurrentDeviceId());
    return config ? config->GetCurLevelCD() : 0;
}

Ref<Node> DeviceManager::GetDeviceModel(int deviceId, Ref<Node> parent) const {
    // Model numbers count from 1, so device 300 loads glr_Game_1. An index would give a number
    // below 1 or a wrong one, so pass the item id.
    return PlaceModel(fmt::format("glimrod/model/glr_Game_{}", deviceId - DeviceStartId() + 1), parent);
}

bool DeviceManager::IsGetCurrentDevice() const { return Holdings::Owns(GetCurrentDeviceId()); }
bool DeviceManager::IsDeviceMaxLevel(int deviceId) const { return Holdings::LevelOf(deviceId) >= DeviceMaxLevel(); }

bool DeviceManager::IsCurDeviceMaxLevel(int deviceId) const {
    if (deviceId == -1) deviceId = GetCurrentDeviceId();
    // The lower bound is tested first, so an id below the device range gives false without a
    // look-up in the item store.
    return deviceId >= DeviceStartId() && IsDeviceMaxLevel(deviceId);
}

// Checks as many ids as the table has rows, counting up from DeviceStartId. The ids in the table
// must therefore run without gaps: 7 rows cover 300 to 306.
std::vector<int> DeviceManager::GetLockedDeviceId() const { return Holdings::Missing(DeviceStartId(), DeviceCount()); }

}  // namespace lumenar
