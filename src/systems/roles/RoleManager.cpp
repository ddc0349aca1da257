/*
 * Joins the heroes' table with the table of their levels, and derives from them the current hero's
 * bonuses and the models to show. Initialize fills two maps, heroes by item id and level rows by
 * their own id, and each hero's list of level ids links the two. Look-ups by role id first turn an
 * index into an item id. Levels and ownership are not stored here but asked of Holdings on each
 * call. Until Initialize has run the maps are empty and the attribute look-ups return null.
 */
#include "systems/roles/RoleManager.h"

#include "core/blackboard/GameDataManager.h"
#include "systems/common/Holdings.h"
#include "systems/common/Models.h"
#include "systems/common/TableLoading.h"

namespace lumenar {

namespace {

constexpr std::string_view kRoleTable = "roleAttrs", kLevelTable = "roleLevelAttrs";

// These are item ids, and IsCurrent compares them with the current role id as it stands, without
// converting an index.
constexpr int kScoringRole = 102, kLuckyRole = 103, kRevivingRole = 105;
constexpr float kRoleBonus = 0.3f;
constexpr int kRolesCountedForMax = 5;
/// The last heroes that the model look-ups expect; others are warned of and looked up all the same.
constexpr int kLastModelRole = 106, kLastPrefabRole = 105;

void WarnOfModel(int itemId) { engine::Log::Error(fmt::format("try to get modelid {}", itemId)); }

int RoleItemId(int roleId) { return ItemIdFrom(roleId, ItemID::Role1); }
bool IsCurrent(int roleId) { return GameDataManager::getCurrentRoleId() == roleId; }

}  // namespace

void RoleAttr::Describe(Type<RoleAttr>& type) {
    type.Field("roleId", &RoleAttr::roleId)
        .Field("unlockPayConfigId", &RoleAttr::unlockPayConfigId)
        .Field("levelInfoIdsStr", &RoleAttr::levelInfoIdsStr)
        .Field("attr1", &RoleAttr::attr1)
        .Field("attr2", &RoleAttr::attr2)
        .Field("attr3", &RoleAttr::attr3)
        .Field("attr4", &RoleAttr::attr4)
        .Field("attr5", &RoleAttr::attr5)
        .Field("oneKeyUpgradePrice", &RoleAttr::oneKeyUpgradePrice)
        .Field("skill", &RoleAttr::skill)
        .Field("prefabName", &RoleAttr::prefabName)
        .Field("name", &RoleAttr::name)
        .Field("QualityImg", &RoleAttr::QualityImg);
}

// Turns the comma-separated text into the list that getRoleLevelAttr indexes by level. It appends,
// so a second call on the same row would double the list. A piece that is not a number is logged
// and skipped, which moves the later ids down one level: "7,x,9" makes 9 the id of level 2.
void RoleAttr::Init() {
    if (levelInfoIdsStr.empty()) return;
    for (const std::string& piece : engine::Split(levelInfoIdsStr, ',')) {
        if (const auto id = engine::ParseInt(piece)) {
            levelInfoIds.push_back(*id);
        } else {
            engine::Log::Error("解析人物等级信息出错");
        }
    }
}

void RoleLevelAttr::Describe(Type<RoleLevelAttr>& type) {
    type.Field("id", &RoleLevelAttr::id)
        .Field("blood", &RoleLevelAttr::blood)
        .Field("damage", &RoleLevelAttr::damage)
        .Field("crit", &RoleLevelAttr::crit)
        .Field("propDropAddRate", &RoleLevelAttr::propDropAddRate)
        .Field("upgradePayConfigId", &RoleLevelAttr::upgradePayConfigId);
}

RoleManager& RoleManager::instance() {
    static RoleManager manager;
    return manager;
}

void RoleManager::Initialize() {
    // Both tables share this handler, so an update of either one loads both again. Capturing this
    // is sound because the manager is a function-local static that lives until the program ends.
    const auto reload = [this](const std::string& table) { OnCfgUpdateResult(table); };

    Rows<RoleAttr> roleRows;
    if (!LoadRows(kRoleTable, roleRows, reload)) engine::Log::Error("加载人物配置文件出错");
    for (const auto& row : roleRows) {
        row->Init();
        // A later row with the same id replaces the earlier one. The map is not cleared first, so
        // a hero that is absent from a reloaded table keeps the old row.
        roles[row->roleId] = row;
    }

    Rows<RoleLevelAttr> levelRows;
    if (!LoadRows(kLevelTable, levelRows, reload)) engine::Log::Error("加载人物等级配置文件出错");
    for (const auto& row : levelRows) levels[row->id] = row;
}

void RoleManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == kRoleTable || cfgName == kLevelTable) Initialize();
}

std::shared_ptr<RoleAttr> RoleManager::GetRoleAttrsByItemID(int roleId) const {
    const auto found = roles.find(RoleItemId(roleId));
    return found == roles.end() ? nullptr : found->second;
}

std::shared_ptr<RoleAttr> RoleManager::getRoleAttr(int roleId) const {
    const auto role = GetRoleAttrsByItemID(roleId);
    if (!role) engine::Log::Error(fmt::format("没有找到ID为 ： {} 的人物属性", RoleItemId(roleId)));
    return role;
}

std::shared_ptr<RoleLevelAttr> RoleManager::getRoleLevelAttr(int roleId, int level) const {
    const auto role = getRoleAttr(roleId);
    if (!role) return nullptr;
    // Levels count from 1 and the list from 0: with the ids 11, 12, 13, level 2 reads 12. A level
    // outside the list and an id without a level row both end in the log line and null below.
    if (level >= 1 && level <= std::ssize(role->levelInfoIds)) {
        if (const auto found = levels.find(role->levelInfoIds[level - 1]); found != levels.end()) return found->second;
    }
    engine::Log::Error(fmt::format("没有找到角色ID为 ： {},等级 {} 的等级属性", role->roleId, level));
    return nullptr;
}

// A hero for whom Holdings gives a level of 0 counts as level 1, so callers can rely on at least
// 1.
int RoleManager::GetRoleLevel(int roleId) const { return std::max(Holdings::LevelOf(RoleItemId(roleId)), 1); }
bool RoleManager::IsRoleUnlock(int roleId) const { return Holdings::Owns(RoleItemId(roleId)); }
std::vector<int> RoleManager::GetLockedRoleIds() const { return Holdings::Missing(ItemID::Role1, GetRoleCount()); }

bool RoleManager::IsAllRoleUpgradeToMax() const {
    // These are indexes from 0 to 4, which GetRoleLevel converts to item ids.
    for (int index = 0; index < kRolesCountedForMax; ++index) {
        if (GetRoleLevel(index) < GetRoleMaxLevel()) return false;
    }
    return true;
}

bool RoleManager::IsCruRoleMaxLevel() const { return GetRoleLevel(GameDataManager::getCurrentRoleId()) < GetRoleMaxLevel(); }

float RoleManager::PlayerScoreAdd() const { return IsCurrent(kScoringRole) ? kRoleBonus : 0; }
float RoleManager::PlayerItemDropAdd() const { return IsCurrent(kLuckyRole) ? kRoleBonus : 0; }

// Grants the revival at a count of 0 and refuses it from 1 on.
bool RoleManager::PlayerResurrectAdd(int resurrectCount) const { return ItemManager::instance && IsCurrent(kRevivingRole) && resurrectCount < 1; }

// Takes the level straight from Holdings, without the floor of 1 that GetRoleLevel applies. At
// level 0 getRoleLevelAttr therefore logs and returns null, and the bonuses built on this come out
// as 0.
std::shared_ptr<RoleLevelAttr> RoleManager::CurrentLevelAttr() const {
    if (!ItemManager::instance) return nullptr;
    const int roleId = GameDataManager::getCurrentRoleId();
    return getRoleLevelAttr(roleId, Holdings::LevelOf(roleId));
}

float RoleManager::PlayerSingleRoundCoinAdd() const {
    const auto level = CurrentLevelAttr();
    return level ? level->blood : 0;
}

float RoleManager::PlayerUserPropTimeAdd() const {
    const auto level = CurrentLevelAttr();
    return level ? level->crit : 0;
}

// The number forms part of a resource path: the hero two ids after Role1 gets 3. The check against
// the hero count fits ids that follow Role1 without gaps, and a number outside it is still
// returned.
int RoleManager::ModelNumber(int roleId) const {
    const int number = RoleItemId(roleId) - ItemID::Role1 + 1;
    if (number < 1 || number > GetRoleCount()) WarnOfModel(RoleItemId(roleId));
    return number;
}

// The warning does not stop the look-up; only a hero without a row yields null. The limit is a
// constant given by the caller, so a hero added to the table is warned of until that constant is
// raised.
Ref<Template> RoleManager::RoleTemplate(int roleId, int lastExpected) const {
    const int itemId = RoleItemId(roleId);
    if (itemId < ItemID::Role1 || itemId > lastExpected) WarnOfModel(itemId);
    const auto role = GetRoleAttrsByItemID(itemId);
    return role ? Templates::Load(role->prefabName) : nullptr;
}

Ref<Template> RoleManager::GetPlayerPrefab(int roleId) const { return RoleTemplate(roleId, kLastPrefabRole); }
Ref<Node> RoleManager::GetPlayerModel(int roleId) const { return PlaceModel(RoleTemplate(roleId, kLastModelRole)); }
Ref<Node> RoleManager::GetPlayerPrefab() const { return PlaceModel("Players/PlayerPrefab/PlayerPrefab"); }

// A missing model still returns the empty container, so a non-null result does not prove that the
// hero is inside.
Ref<Node> RoleManager::getRoleModel(int roleId) const {
    const Ref<Node> container = GetPlayerPrefab();
    const Ref<Template> model = RoleTemplate(roleId, kLastModelRole);
    if (container && model) Instantiate(model, container)->SetLocalPosition({});
    return container;
}

Ref<Template> RoleManager::GetRoleModelWithWeapon(int roleId) const {
    return Templates::Load(fmt::format("Players/PlayerModel/PlayerPrefab{}", ModelNumber(roleId)));
}

Ref<Template> RoleManager::GetWeaponWithNoRole(int roleId) const { return Templates::Load(fmt::format("Players/Equip/Equip_{}", ModelNumber(roleId))); }

}  // namespace lumenar
