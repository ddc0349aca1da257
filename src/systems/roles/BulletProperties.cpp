/*
 * Loads the shooting tables of heroes and mechs and answers look-ups by owner and level. Each
 * manager fills its rows when it starts, hands the table loader its own update handler, and loads
 * again when that handler receives the name of its table. Look-ups scan the loaded rows and return
 * copies, so they find nothing until a load has delivered rows. The managers share the templates
 * at the top and differ in table name and owner field.
 */
#include "systems/roles/BulletProperties.h"

#include "core/items/ItemID.h"
#include "systems/common/TableLoading.h"

namespace lumenar {

namespace {

const Register<RoleBulletPropertyManager, MechPropertyManager> kRegistered;

constexpr std::string_view kRoleTable = "RoleBulletPropertysConfig", kMechTable = "MechPropertysConfig";

// The row types all have these fields through their common base, so one template describes them. A
// field added to the base struct has to be added here as well, and to CopyBulletValues if it is to
// travel with the others.
template <class Row>
void DescribeShooting(Type<Row>& type) {
    type.Field("level", &Row::level).Field("bulletDamage", &Row::bulletDamage).Field("bulletNumber", &Row::bulletNumber)
        .Field("shootRate", &Row::shootRate).Field("bulletOffsets", &Row::bulletOffsets).Field("cdTime", &Row::cdTime)
        .Field("minCdTime", &Row::minCdTime).Field("bulletBombDamage", &Row::bulletBombDamage)
        .Field("bulletBombRange", &Row::bulletBombRange).Field("stunChance", &Row::stunChance)
        .Field("critChance", &Row::critChance).Field("passChance", &Row::passChance).Field("countChance", &Row::countChance)
        .Field("countDamage", &Row::countDamage).Field("slowTime", &Row::slowTime).Field("slowPercent", &Row::slowPercent)
        .Field("moveSpeed", &Row::moveSpeed);
}

// Scans in order, so of two rows with the same owner and level the first wins. The cast copies
// only the base part of the row: the result lacks the owner's id and stays valid when the rows are
// replaced.
template <class Values, class Row>
std::optional<Values> FindLevel(const Rows<Row>& rows, int Row::*owner, int ownerId, int level) {
    for (const auto& row : rows) {
        if ((*row).*owner == ownerId && row->level == level) return static_cast<const Values&>(*row);
    }
    return std::nullopt;
}

template <class Row>
void WriteSampleTable(std::string_view table, int Row::*owner) {
    // Ten successive rows share an owner, because i / 10 is an integer division, while i % 10 + 1
    // runs through levels 1 to 10: i = 23 gives the third owner at level 4.
    WriteSampleRows<Row>(table, 60, [owner](Row& row, int i) {
        row.*owner = ItemID::Role1 + i / 10;
        row.level = i % 10 + 1;
        row.bulletDamage = 1;
        row.bulletNumber = 6;
        row.shootRate = 0.1f;
        row.bulletOffsets = "2,1,0,-1,-2,0";
    });
}

}  // namespace

void BulletLevelPropertyConfig::Describe(Type<BulletLevelPropertyConfig>& type) { DescribeShooting(type); }

void RoleBulletPropertyConfig::Describe(Type<RoleBulletPropertyConfig>& type) { DescribeShooting(type.Field("roleId", &RoleBulletPropertyConfig::roleId)); }

void MechPropertyConfig::Describe(Type<MechPropertyConfig>& type) { DescribeShooting(type.Field("mechId", &MechPropertyConfig::mechId)); }

void RoleBulletPropertyManager::Describe(Type<RoleBulletPropertyManager>& type) {
    type.Method("CreateBulletPropertyConfig", &RoleBulletPropertyManager::CreateBulletPropertyConfig);
}

void RoleBulletPropertyManager::Initialize() { LoadRows(kRoleTable, bulletProConfigs, ReloadWith(this, &RoleBulletPropertyManager::OnCfgUpdateResult)); }

void RoleBulletPropertyManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == kRoleTable) Initialize();
}

std::optional<BulletLevelPropertyConfig> RoleBulletPropertyManager::GetBulletPropertyConfig(int roleId, int level) const {
    return FindLevel<BulletLevelPropertyConfig>(bulletProConfigs, &RoleBulletPropertyConfig::roleId, roleId, level);
}

void RoleBulletPropertyManager::CreateBulletPropertyConfig() { WriteSampleTable(kRoleTable, &RoleBulletPropertyConfig::roleId); }

void MechPropertyManager::Describe(Type<MechPropertyManager>& type) {
    type.Method("CreateMechPropertyConfig", &MechPropertyManager::CreateMechPropertyConfig);
}

void MechPropertyManager::Initialize() { LoadRows(kMechTable, mechProConfigs, ReloadWith(this, &MechPropertyManager::OnCfgUpdateResult)); }

// A name other than the mechs' table leaves the rows as they are.
void MechPropertyManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == kMechTable) Initialize();
}

std::optional<MechLevelPropertyConfig> MechPropertyManager::GetMechPropertyConfig(int mechId, int level) const {
    return FindLevel<MechLevelPropertyConfig>(mechProConfigs, &MechPropertyConfig::mechId, mechId, level);
}

void MechPropertyManager::CreateMechPropertyConfig() { WriteSampleTable(kMechTable, &MechPropertyConfig::mechId); }

}  // namespace lumenar
