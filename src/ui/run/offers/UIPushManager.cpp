/*
 * Decides which purchase or upgrade to recommend before or after a level. UIPushManager loads the
 * table and finds the level's row; the row's GetPushMessage then picks a kind, checks it against
 * what the player can still do, and settles on an item. Whatever no longer fits is replaced by a
 * random choice, and the message text changes with it. The checks query the role, weapon, pet and
 * VIP managers on every call, so these must exist before a message is requested.
 */
#include "ui/run/offers/UIPushManager.h"

#include "core/blackboard/GameDataManager.h"
#include "systems/common/TableLoading.h"
#include "systems/equipment/DeviceManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/vip/VipManager.h"

namespace lumenar {
namespace {

using enum PushMessageType;

const Register<UIPushManager> kRegistered;

constexpr std::string_view kTable = "PushItemConfig";

// The list must not be empty; both callers check that before drawing.
template <class T>
T AnyOf(const std::vector<T>& choices) {
    return choices[Random::Int(0, std::ssize(choices))];
}

/// The items that a recommendation of that kind may point at.
std::vector<int> CandidatesFor(PushMessageType type) {
    const int hero = GameDataManager::getCurrentRoleId();
    switch (type) {
        case buyRole: return RoleManager::instance().GetLockedRoleIds();
        case upgradeRole: return {hero};
        case buyEquipment: return DeviceManager::instance->GetLockedDeviceId();
        case upgradeEquipment: return {DeviceManager::GetDeviceIdByRole(hero)};
        case upgradeWeapon: return {EquipManagerV2::GetEquipidByRole(hero)};
        case buyWeapon: return EquipManagerV2::instance->GetLockedEquipId();
        case buyPet: return PetManager::SharedPetManager()->GetLockedIds();
        case upgradePet: return PetManager::SharedPetManager()->GetUnMaxPetIds();
        case vipUpgrade: return {ItemID::VIP};
        default: return {};
    }
}

}  // namespace

void PushItem::Describe(Type<PushItem>& type) {
    type.Field("levelId", &PushItem::levelId)
        .Field("isRandom", &PushItem::isRandom)
        .Field("beforePushType", &PushItem::beforePushType)
        .Field("successPushType", &PushItem::successPushType)
        .Field("failPushType", &PushItem::failPushType)
        .Field("roleId", &PushItem::roleId)
        .Field("levelDegree", &PushItem::levelDegree)
        .Field("propertyId", &PushItem::propertyId)
        .Field("priceId", &PushItem::priceId)
        .Field("befroeDes", &PushItem::befroeDes)
        .Field("successDes", &PushItem::successDes)
        .Field("failDes", &PushItem::failDes)
        .Field("cardDes", &PushItem::cardDes);
}

// Asks the managers afresh on each call, so the result follows the player's progress. The two
// equipment kinds are not in the list, which means that GetPushType never keeps or draws them. A
// VIP upgrade is left out before a level.
std::vector<PushMessageType> PushItem::GetRandomType(int position) {
    const EquipManagerV2& weapons = *EquipManagerV2::instance;
    const PetManager& pets = *PetManager::SharedPetManager();
    const std::pair<PushMessageType, bool> kinds[] = {
        {buyRole, !RoleManager::instance().IsAllRoleUnlock()},
        {upgradeRole, RoleManager::instance().IsCruRoleMaxLevel()},
        {upgradeWeapon, weapons.IsCurEquipEvolvable() && weapons.IsGetCurrentEquip()},
        {buyWeapon, !weapons.IsAllWeaponGot()},
        {buyPet, !pets.IsAllPetGot()},
        {upgradePet, !pets.IsAllPetEvoleToMax()},
        {vipUpgrade, position != kBeforeLevel && VipManager::instance->hasNextLevel()},
    };
    std::vector<PushMessageType> available;
    for (const auto& [type, makesSense] : kinds) {
        if (makesSense) available.push_back(type);
    }
    return available;
}

std::string PushItem::GetPositionDes(PushMessageType type) {
    static const std::map<PushMessageType, std::string> kTexts{
        {buyRole, "你需要一个强力的Lumenar!"},
        {upgradeRole, "升级人物可大幅提升战斗力。"},
        {buyEquipment, "Lumenar应该有属于自己的装备!"},
        {upgradeEquipment, "升级Glimrod，提升作战能力。"},
        {upgradeWeapon, "升级武器，提升作战能力。"},
        {buyWeapon, "Lumenar应该有属于自己的武器!"},
        {buyPet, "主人我好喜欢你。"},
        {upgradePet, "主人我好想要新衣服。"},
        {vipUpgrade, "VIP每天可领取大量奖励!"},
    };
    return kTexts.contains(type) ? kTexts.at(type) : "";
}

// Keeps the requested kind if it is available and leaves the message untouched. Otherwise, or when
// no kind is requested, it draws one and swaps in that kind's text. The result is none only if
// nothing is available or none itself was listed.
PushMessageType PushItem::GetPushType(std::optional<PushMessageType> pushType, int position, PushMessage& pm) {
    const std::vector<PushMessageType> available = GetRandomType(position);
    if (available.empty()) return none;
    if (pushType && std::ranges::count(available, *pushType) > 0) return *pushType;
    const PushMessageType drawn = AnyOf(available);
    pm.positionDes = GetPositionDes(drawn);
    return drawn;
}

// Names the item the row has in mind, without checking that it can still be bought or upgraded;
// GetPushId does that next. For buyWeapon this is the current hero's weapon, and if it is no
// longer locked GetPushId draws another locked one.
int PushItem::GetItemID(PushMessageType pushType) const {
    if (pushType == buyRole) return roleId;
    if (pushType == upgradePet) return GameDataManager::getCurrentPetId();
    // Buying and upgrading both mean the current hero's own.
    const std::vector<int> ids = CandidatesFor(pushType == buyEquipment ? upgradeEquipment : pushType == buyWeapon ? upgradeWeapon : pushType);
    return ids.empty() ? 0 : ids.front();
}

int PushItem::GetPushId(PushMessageType pushType, int itemid, PushMessage& pm) {
    const std::vector<int> candidates = CandidatesFor(pushType);
    // An empty candidate list keeps the requested item, because there is nothing to draw from.
    if (candidates.empty() || std::ranges::count(candidates, itemid) > 0) return itemid;
    pm.positionDes = GetPositionDes(pushType);
    return AnyOf(candidates);
}

std::optional<PushMessage> PushItem::GetPushMessage(int position) const {
    // The position indexes the arrays below, so anything outside 0 to 2 has to be turned away
    // first.
    if (position < kBeforeLevel || position > kAfterFailure) return std::nullopt;
    PushMessage pm{.pushType = static_cast<PushMessageType>(std::array{beforePushType, successPushType, failPushType}[position]),
                   .positionDes = std::array{befroeDes, successDes, failDes}[position]};
    // The position -1 stands for no particular moment, so a VIP upgrade can be drawn here even
    // before a level. The second GetPushType call applies the real position and replaces it in
    // that case.
    if (isRandom) pm.pushType = GetPushType(std::nullopt, -1, pm);
    if (pm.pushType == none) return std::nullopt;

    // The item is chosen for the kind as it stands now, and the next step may still change the
    // kind. Take a row that sells role 103 when every role is unlocked: the kind may turn into
    // buyPet, 103 is not among the locked pets, and GetPushId draws one that is.
    const int wantedItem = GetItemID(pm.pushType);
    pm.pushType = GetPushType(pm.pushType, position, pm);
    if (pm.pushType == none) return std::nullopt;
    pm.itemIdOrDegree = GetPushId(pm.pushType, wantedItem, pm);
    return pm;
}

// Also serves as the reload path: when the table changes, OnCfgUpdateResult calls it again and
// pItems is replaced. A pointer obtained from GetItem must therefore not be kept across a reload.
void UIPushManager::Initialize() { pItems = FileUtil::loadTable<PushItem>(kTable, ReloadWith(this, &UIPushManager::OnCfgUpdateResult)); }

void UIPushManager::OnCfgUpdateResult(const std::string& name) {
    if (name == kTable) Initialize();
}

const PushItem* UIPushManager::GetItem(int levelId) const {
    const auto found = std::ranges::find(pItems, levelId, &PushItem::levelId);
    return found == pItems.end() ? nullptr : &*found;
}

std::optional<PushMessage> UIPushManager::GetPushMessage(int levelID, int position) const {
    const PushItem* row = GetItem(levelID);
    return row ? row->GetPushMessage(position) : std::nullopt;
}

int UIPushManager::GetPushType(int pushType) {
    // This check separates "nothing to recommend" from the other answers before any kind is drawn.
    // The text that the call below may write is dropped, as only the kind is returned.
    if (GetRandomType().empty()) return -1;
    if (pushType == -1) return 0;
    PushMessage unused;
    return static_cast<int>(PushItem::GetPushType(static_cast<PushMessageType>(pushType), PushItem::kAfterWin, unused));
}

void UIPushManager::CreatePushConfig() {
    WriteSampleRows<PushItem>(kTable, 10, [](PushItem& row, int index) {
        row.levelId = index + 1;
        row.beforePushType = Random::Int(0, 6);
        row.successPushType = Random::Int(101, 103);
        row.failPushType = Random::Int(201, 206);
        row.roleId = Random::Int(101, 106);
        row.levelDegree = 2;
        row.befroeDes = fmt::format("这是第{}关的关前推送", row.levelId);
        row.successDes = fmt::format("这是第{}关的胜利推送", row.levelId);
        row.failDes = fmt::format("这是第{}关的失败推送", row.levelId);
    });
}

// Works on the rows already in memory and writes them all back, so the table has to be loaded
// first; with no rows it would write an empty one. Clearing isRandom makes each row use its own
// listed kinds.
void UIPushManager::CreateConfigBy() {
    for (PushItem& row : pItems) {
        row.isRandom = false;
        row.cardDes = "关卡难度降低";
        row.priceId = 15;
    }
    FileUtil::writeConfigToFile(kTable, pItems);
}

}  // namespace lumenar
