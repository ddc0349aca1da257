/*
 * Loads the mechs' tables and drives their growth on two scales. Upgrade steps add up to a level,
 * and levels climb to the top of a band; an evolution then opens the next band. Level and steps
 * are saved per mech through PlayerUtils, while the evolution is read from the item's own level.
 * Purchases pass through a paying method first and reach the Add methods only if the payment
 * succeeds. The tables must be loaded before any of this, which OnCreated sees to.
 */
#include "systems/equipment/UIArmorManager.h"

#include "core/blackboard/GameDataManager.h"
#include "core/events/GameEventDispatcher.h"
#include "core/preferences/PlayerUtils.h"
#include "systems/common/Holdings.h"
#include "systems/common/Models.h"
#include "systems/common/TableLoading.h"
#include "systems/spending/ConfigAnalyse.h"

namespace lumenar {

namespace {

const Register<UIArmorManager> kRegistered;

constexpr std::string_view kMechTable = "UIArmorConfig", kLevelTable = "UIArmorLevelConfig";
constexpr int kFirstMech = ItemID::WeaponStart;
// Evolutions count from 0, so 3 is the state after three of them and fits a row with three bands.
constexpr int kLastEvolution = 3;
constexpr int kBaseCoolDown = 60;

// Both texts are keys of saved progress. If this one changes, each stored level is lost to view
// and the mech reads as level 1 again.
std::string LevelKey(int id) { return fmt::format("UIWeaponLevel{}", id); }
std::string StepsKey(int id) { return fmt::format("UISetUpgradeCount{}", id); }

// Keeps two cases apart: 0 means that evolving is finished, kNoPriceId that the list has no entry
// for this evolution. With "15,15,15", evolutions 0 to 2 give price id 15 and evolution 3 gives 0.
int EvolutionPrice(const std::vector<int>& priceIds, int evoLevel) { return evoLevel == kLastEvolution ? 0 : EntryOr(priceIds, evoLevel, kNoPriceId); }

}  // namespace

// The parsed vectors are left out because BindData derives them from the text fields named here.
void UIArmorConfig::Describe(Type<UIArmorConfig>& type) {
    type.Field("armorId", &UIArmorConfig::armorId)
        .Field("weaponDes", &UIArmorConfig::weaponDes)
        .Field("levelCount", &UIArmorConfig::levelCount)
        .Field("levelInfo", &UIArmorConfig::levelInfo)
        .Field("buyPrice", &UIArmorConfig::buyPrice)
        .Field("evoPrice", &UIArmorConfig::evoPrice)
        .Field("oneKeyPrice", &UIArmorConfig::oneKeyPrice)
        .Field("weaponModel", &UIArmorConfig::weaponModel)
        .Field("mainSkillId", &UIArmorConfig::mainSkillId)
        .Field("mainSkillUnlockLevel", &UIArmorConfig::mainSkillUnlockLevel)
        .Field("viceSkillId", &UIArmorConfig::viceSkillId);
}

// Has to run once the text fields are filled. Before that levelInfos is empty, so GetMaxEvoLevel
// returns 0 and no mech can evolve.
void UIArmorConfig::BindData() {
    ConfigAnalyse::StrToIntArry(levelInfo, levelInfos);
    ConfigAnalyse::StrToIntArry(evoPrice, evoPrices);
    ConfigAnalyse::StrToIntArry(oneKeyPrice, oneKeyPrices);
    ConfigAnalyse::StrToStringArry(weaponModel, weaponModels);
}

int UIArmorConfig::GetEvoPriceId(int evoLevel) const { return EvolutionPrice(evoPrices, evoLevel); }
int UIArmorConfig::GetOneKeyEvoPrice(int evoLevel) const { return EvolutionPrice(oneKeyPrices, evoLevel); }

void UIArmorLevelConfig::Describe(Type<UIArmorLevelConfig>& type) {
    type.Field("levelId", &UIArmorLevelConfig::levelId)
        .Field("starCount", &UIArmorLevelConfig::starCount)
        .Field("upgradeCount", &UIArmorLevelConfig::upgradeCount)
        .Field("demage", &UIArmorLevelConfig::demage)
        .Field("crit", &UIArmorLevelConfig::crit)
        .Field("penetration", &UIArmorLevelConfig::penetration)
        .Field("upgradePrice", &UIArmorLevelConfig::upgradePrice)
        .Field("quality", &UIArmorLevelConfig::quality);
}

void UIArmorManager::Describe(Type<UIArmorManager>& type) {
    type.Field("weaponConfig", &UIArmorManager::weaponConfig)
        .Method("CreateWeaponConfig", &UIArmorManager::CreateWeaponConfig)
        .Method("CreateLevelConfig", &UIArmorManager::CreateLevelConfig)
        .Method("ChangeWeaponConfig", &UIArmorManager::ChangeWeaponConfig);
}

void UIArmorManager::OnCreated() {
    instance = this;
    Initialize();
}

void UIArmorManager::Initialize() {
    const CallBack_Void_S reload = ReloadWith(this, &UIArmorManager::OnCfgUpdateResult);
    LoadRows(kLevelTable, levelConfigs, reload);
    LoadRows(kMechTable, armorConfigs, reload);
    // Freshly loaded rows carry only texts, so each load has to be followed by this pass.
    for (const auto& config : armorConfigs) config->BindData();
}

void UIArmorManager::OnCfgUpdateResult(const std::string& table) {
    // A change in either table reloads both.
    if (table == kMechTable || table == kLevelTable) Initialize();
}

std::shared_ptr<UIArmorConfig> UIArmorManager::GetArmorConfig(int armorId) const { return FindRow(armorConfigs, &UIArmorConfig::armorId, armorId); }

// The mech's id has no effect here; the level alone picks the row.
std::shared_ptr<UIArmorLevelConfig> UIArmorManager::GetLevelConfig(int, int level) const { return FindRow(levelConfigs, &UIArmorLevelConfig::levelId, level); }

int UIArmorManager::GetCurWeaponId() { return GetArmorIdByRole(GameDataManager::getCurrentRoleId()); }

// A mech with nothing saved starts at level 1, which matches level ids that count from 1.
int UIArmorManager::GetArmorLevel(int id) const { return PlayerUtils::GetInt(LevelKey(id), 1); }
void UIArmorManager::SetWeaponLevel(int id, int level) { PlayerUtils::Save(LevelKey(id), level); }
int UIArmorManager::GetUpgradeCount(int id) const { return PlayerUtils::GetInt(StepsKey(id)); }
void UIArmorManager::SetUpgradeCount(int id, int count) { PlayerUtils::Save(StepsKey(id), count); }
int UIArmorManager::GetEvoLevel(int id) const { return Holdings::LevelOf(id); }

// Without a row for the first mech the answer is 0. IsEvolve is then true for a mech at level 1,
// so levels stop rising.
int UIArmorManager::GetArmorMaxLevel(int evoLevel) const {
    const auto config = GetArmorConfig(kFirstMech);
    return config ? config->GetMaxLevelCurEvo(evoLevel) : 0;
}

int UIArmorManager::GetArmorMaxEvoLevel(int armorId) const {
    const auto config = GetArmorConfig(armorId);
    return config ? config->GetMaxEvoLevel() : 0;
}

// Only the first item of the price text is charged. A level without a row gives a default Item.
Item UIArmorManager::GetLevelUpgradeItem(int armorId, int level) const {
    const auto row = GetLevelConfig(armorId, level);
    return row ? ConfigAnalyse::FirstItem(row->upgradePrice) : Item();
}

void UIArmorManager::OnBuyUpgradeCount(int id, PayPos) {
    // The price is that of the present level, so it must be worked out before AddUpgradeCount,
    // which may raise the level.
    if (Holdings::Spend(GetLevelUpgradeItem(id, GetArmorLevel(id)))) AddUpgradeCount(id);
}

// Adds one step and turns a full set into a level. If the level's row asks for 5 steps and 4 are
// saved, the fifth raises the level and 0 is saved. At the top of a band the level holds and the
// steps go on counting until AddEvoLevel clears them.
void UIArmorManager::AddUpgradeCount(int id) {
    const auto row = GetLevelConfig(id, GetArmorLevel(id));
    if (!row) return;
    int steps = GetUpgradeCount(id) + 1;
    if (steps >= row->upgradeCount && !IsEvolve(id)) {
        AddLevel(id);
        // The row was fetched before AddLevel, so this subtracts what the level just left
        // required, not what the new one does.
        steps -= row->upgradeCount;
    }
    SetUpgradeCount(id, steps);
    // Sent after both values are saved, so a listener that reads them back sees the new state.
    GameEventDispatcher::dispatcherEvent(this, OnArmorUpgradeEvent(id));
}

void UIArmorManager::AddLevel(int id) {
    // Repeats the band check for callers that come here directly; only AddEvoLevel carries a mech
    // past the top of its band.
    if (!IsEvolve(id)) SetWeaponLevel(id, GetArmorLevel(id) + 1);
}

PayPrice UIArmorManager::GetBuyEvolevelPrice(int id) const {
    const auto config = GetArmorConfig(id);
    return PayTools::GetPrice(config ? config->GetEvoPriceId(GetEvoLevel(id)) : kNoPriceId);
}

// Past the last evolution nothing would be given for the price, so nothing is taken.
bool UIArmorManager::PayForEvolution(int id, const PayPrice& price) const {
    // The order matters: SpendCurrency is the one test with an effect, so it comes last. A price
    // of another pay type is refused with nothing spent.
    return GetCanEvolve(id) && price.payType == PayType::Currency && price.SpendCurrency();
}

void UIArmorManager::OnBuyEvoLevel(int id, PayPos) {
    if (PayForEvolution(id, GetBuyEvolevelPrice(id))) AddEvoLevel(id);
}

// Moves a mech into its next band, whatever its level within the old one. With bands "5,10,15", a
// mech at evolution 0 goes to level 6 even from level 3, and its steps start again from 0.
void UIArmorManager::AddEvoLevel(int id) {
    if (!GetCanEvolve(id)) return;
    // Read before the item is upgraded, because the new level follows from the top of the old
    // band.
    const int evoLevel = GetEvoLevel(id);
    SetUpgradeCount(id, 0);
    SetWeaponLevel(id, GetArmorMaxLevel(evoLevel) + 1);
    ItemManager::instance->UpgradeItemTo(id, evoLevel + 1);
}

int UIArmorManager::GetWeaponOneKeyEvoPrice(int id, int evoLevel) const {
    const auto config = GetArmorConfig(id);
    return config ? config->GetOneKeyEvoPrice(evoLevel) : kNoPriceId;
}

void UIArmorManager::OnBuyOneKeyEvole(int armorId) {
    // OneKeyEvoResult is told only whether the payment went through, so the mech has to be
    // remembered here first.
    weaponID = armorId;
    OneKeyEvoResult(PayForEvolution(armorId, PayTools::GetPrice(GetWeaponOneKeyEvoPrice(armorId, GetEvoLevel(armorId)))));
}

void UIArmorManager::OneKeyEvoResult(bool ok) {
    if (ok) AddEvoLevel(weaponID);
}

// The field pointer lets damage, crit and penetration share one lookup and one answer, 0, for a
// level without a row.
int UIArmorManager::LevelValue(int armorId, int level, int UIArmorLevelConfig::*field) const {
    const auto row = GetLevelConfig(armorId, level);
    return row ? (*row).*field : 0;
}

int UIArmorManager::GetLevelCD(int armorId, int level) const {
    // A penetration of 10 leaves 50 seconds; a level without a row leaves the full 60.
    return kBaseCoolDown - GetLevelPenetration(armorId, level == -1 ? GetArmorLevel(armorId) : level);
}

bool UIArmorManager::IsGetCurArmor() const { return Holdings::Owns(GetCurWeaponId()); }
std::vector<int> UIArmorManager::GetLockedArmorId() const { return Holdings::Missing(kFirstMech, GetArmorCount()); }
std::vector<int> UIArmorManager::GetUnLockedArmorId() const { return Holdings::Owned(kFirstMech, GetArmorCount()); }
// Measures against the top of the last band, so a mech waiting to evolve still counts as
// upgradable.
bool UIArmorManager::CanWeaponUpgrade(int id) const { return GetArmorLevel(id) < GetArmorMaxLevel(kLastEvolution); }

std::string UIArmorManager::GetQualitySprite(int evoLevel) { return EntryOr<std::string>({"pt_bji", "pt_aji"}, evoLevel + 1, "pt_sji"); }

// Prefabs are numbered from 1: the first mech loads Weapon1, the fifth Weapon5.
Ref<Template> UIArmorManager::GetArmorPrefab(int id) const { return Templates::Load(fmt::format("Players/Weapon/Weapon{}", id - kFirstMech + 1)); }

Ref<Template> UIArmorManager::GetLevelPrefab(int armorId, int evoLevel) const {
    const auto config = GetArmorConfig(armorId);
    // The list must hold a model before an entry can be picked from it, so an empty one gives
    // null, as an unknown mech does.
    if (!config || config->weaponModels.empty()) return nullptr;
    return Templates::Load(ClampedEntry(config->weaponModels, evoLevel));
}

Ref<Node> UIArmorManager::GetArmorModel(int id) const { return PlaceModel(GetArmorPrefab(id)); }
Ref<Node> UIArmorManager::GetLevelModel(int armorId, int evoLevel) const { return PlaceModel(GetLevelPrefab(armorId, evoLevel)); }

void UIArmorManager::CreateWeaponConfig() {
    UIArmorConfig row;
    row.armorId = 850;
    row.weaponDes = "这是装备的描述";
    row.levelCount = 3;
    // Bands, evolution prices and models are lists indexed by evolution, so each holds three
    // entries here to agree with the level count.
    row.levelInfo = "5,10,15";
    row.evoPrice = "15,15,15";
    row.weaponModel = "Players/Weapon/Gun_1,Players/Weapon/Gun_2,Players/Weapon/Gun_3";
    FileUtil::writeConfigToFile("UIWeaponConfig", row);
}

void UIArmorManager::CreateLevelConfig() {
    WriteSampleRows<UIArmorLevelConfig>("UIWeaponLevelConfig", static_cast<int>(levelConfigs.size()), [this](UIArmorLevelConfig& row, int i) {
        // Starts from the loaded row, so the table must be loaded first; only crit and penetration
        // are replaced. Row 4 gets crit 20 and penetration 8.
        row = *levelConfigs[i];
        row.crit = 5 * i;
        row.penetration = 2 * i;
    });
}

void UIArmorManager::ChangeWeaponConfig() {
    // Writes under the same name that Initialize loads. Each row copies weaponConfig and differs
    // only in its skills: row 0 gets 0 and 7, row 6 gets 6 and 13.
    WriteSampleRows<UIArmorConfig>(kMechTable, 7, [this](UIArmorConfig& row, int i) {
        row = weaponConfig;
        row.mainSkillId = i;
        row.viceSkillId = i + 7;
        row.mainSkillUnlockLevel = 2;
    });
}

}  // namespace lumenar
