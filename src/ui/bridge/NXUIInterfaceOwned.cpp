// What the facade gives a new player, and what it tells of the things he owns.

#include "core/items/ItemManager.h"
#include "core/preferences/PlayerUtils.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/equipment/UIArmorManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/spending/ButtonText.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/collection/showroom/UIAnimatorControl.h"

namespace lumenar {
namespace {

// Changing this key would make every player count as new and hand out the welcome diamonds again.
constexpr std::string_view kStartCountKey = "enter_times";
constexpr int kWelcomeDiamonds = 10;
constexpr int kTopEvolution = 5;

}  // namespace

// The first start reads 0, gives 10 diamonds and saves 1; the next reads 1 and gives none. The
// first hero is checked by ownership, not by the start count, so a player who lacks him gets him
// on a later start too.
void NXUIInterface::OnStarted() {
    const int starts = PlayerUtils::GetInt(kStartCountKey);
    if (starts < 1) ItemManager::instance->AddItem(ItemID::Diamond, kWelcomeDiamonds);
    PlayerUtils::Save(kStartCountKey, starts + 1);
    if (ItemManager::instance->GetItem(ItemID::Role1).Count() < 1) UnlockRole(ItemID::Role1, false);
    ButtonText::Init();
}

// The hero's level serves as his health, and roleId is passed on as given.
int NXUIInterface::GetPlayerMaxHealth(int roleId) const { return RoleManager::instance().GetRoleLevel(roleId); }

bool NXUIInterface::HasGotGameGifts() const { return RoleManager::instance().IsAllRoleUnlock(); }

bool NXUIInterface::IsAllGet() const {
    const PetManager& pets = *PetManager::SharedPetManager();
    // A negative id means that no pet is on board. The pointer is then null, and the evolution
    // test below is passed over instead of failing.
    const auto boarded = pets.m_OnBoatPetId() < 0 ? nullptr : pets.GetPetAttribute(pets.m_OnBoatPetId());
    // Needs all pets, all heroes, the selected hero at level 5 and, if a pet is boarded, its
    // evolution at 5 or more.
    return pets.IsAllPetGot() && HasGotGameGifts() && GetRoleLevel(SelectRoleId) >= GetRoleMaxLevel() &&
           (!boarded || boarded->m_EvoLevel >= kTopEvolution);
}

bool NXUIInterface::HasGetLevelFrag() const {
    // Each level has a key of its own: level 3 reads UIHasGetLevelFrag3.
    return PlayerUtils::GetInt(fmt::format("UIHasGetLevelFrag{}", ModelLevelManager::instance()->CurLevelID())) != 0;
}

int NXUIInterface::GetWeaponPos(int roleId) const {
    roleId = RoleItemId(roleId);
    // Ownership comes first: a weapon with a count of 0 gives 0, whatever the model shows.
    if (ItemManager::instance->GetItem(EquipManagerV2::GetEquipidByRole(roleId)).Count() < 1) return 0;
    const Ref<Template> model = RoleManager::instance().GetRoleModelWithWeapon(roleId);
    // A model without its display control holds the weapon as the heroes' own template does.
    const Ref<UIAnimatorControl> display = model ? model->Get<UIAnimatorControl>() : nullptr;
    // The number goes out as the enum holds it, so the values of WeaponPos must keep to the 1, 2
    // and 3 promised in the header.
    return static_cast<int>(display ? display->wPos : WeaponPos::右手);
}

int NXUIInterface::GetBuyItemPrice(int itemId) const {
    // One lookup serves three kinds of config row; a row that was not found gives kNoPriceId
    // instead of being read.
    const auto priceOf = [](const auto& row, auto field) { return row ? (*row).*field : kNoPriceId; };
    // The id is looked up as it stands, so a short hero id must be made a full item id by the
    // caller.
    const std::string& tag = ItemManager::instance->GetItem(itemId).tag;
    if (tag == "role") return priceOf(RoleManager::instance().getRoleAttr(itemId), &RoleAttr::unlockPayConfigId);
    if (tag == "equip") return priceOf(EquipManagerV2::instance->GetEquipConfig(itemId), &EquipConfigV2::payConfigId);
    return tag == "armor" ? priceOf(UIArmorManager::instance->GetArmorConfig(itemId), &UIArmorConfig::buyPrice) : 0;
}

Ref<Node> NXUIInterface::GetItemPrefab(int itemId) const {
    const std::string& tag = ItemManager::instance->GetItem(itemId).tag;
    if (tag == "role") return RoleManager::instance().GetRoleModelWithWeapon(itemId);
    if (tag == "equip") return EquipManagerV2::instance->GetEquipModel(itemId);
    // Armor is shown at its level 1 model, whatever level the player has reached. Other tags give
    // null, which the caller must expect.
    return tag == "armor" ? UIArmorManager::instance->GetLevelPrefab(itemId, 1) : nullptr;
}

}  // namespace lumenar
