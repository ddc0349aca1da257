/*
 * Adds up run bonuses by asking the role, pet and VIP managers anew on each call, so nothing is
 * cached here. The hero's and the pet's shares are summed, while VIP bonuses arrive as text and
 * are added into a total the caller owns.
 */
#include "ui/menu/hosts/AdditionManager.h"

#include "systems/pets/PetManager.h"
#include "systems/roles/RoleManager.h"
#include "systems/vip/VipManager.h"

namespace lumenar {
namespace {

constexpr int kScoreBuff = 2, kShieldBuff = 3, kMagnetBuff = 4;

// Handles one notation per call: with `isPercent` true, "5%" adds 0.05 and "5" is skipped; with
// false it is the reverse. Text that is no number adds 0.
void AddBonus(float& sum, std::string_view bonus, bool isPercent) {
    if (bonus.ends_with('%') != isPercent) return;
    if (isPercent) bonus.remove_suffix(1);
    sum += engine::ParseFloat(bonus).value_or(0) / 100;
}

}  // namespace

AdditionManager& AdditionManager::instance() {
    static AdditionManager manager;
    return manager;
}

float AdditionManager::GetCoinPercentAddition() { return 0; }

float AdditionManager::GetScorePercentAddition() {
    return RoleManager::instance().PlayerScoreAdd() + GetPetBuffAdd(kScoreBuff);
}

float AdditionManager::GetShieldTimeAddition() {
    return RoleManager::instance().PlayerUserPropTimeAdd() + GetPetBuffAdd(kShieldBuff);
}

float AdditionManager::GetMagnetTimeAddition() {
    return RoleManager::instance().PlayerUserPropTimeAdd() + GetPetBuffAdd(kMagnetBuff);
}

float AdditionManager::ItemDropAddition() { return RoleManager::instance().PlayerItemDropAdd(); }

float AdditionManager::GetPetBuffAdd(int buffId) {
    const PetManager& pets = *PetManager::SharedPetManager();
    const int petId = pets.m_OnBoatPetId();
    if (petId == -1) return 0;
    const auto buff = pets.GetPetBuff(petId);
    const auto pet = pets.GetPetAttribute(petId);
    // The pet's evolution level picks the bonus. A missing pet or buff record, or a different
    // buff, gives 0.
    return pet && buff && buff->m_Id == buffId ? pet->GetBuffBonus(pet->m_EvoLevel) : 0;
}

void AdditionManager::AddVipCoinAddition(float& additioner, bool isPercent) {
    AddBonus(additioner, VipManager::instance->getBuffCoinAdd(), isPercent);
}

void AdditionManager::AddVipScoreAddition(float& additioner, bool isPercent) {
    AddBonus(additioner, VipManager::instance->getBuffScoreAdd(), isPercent);
}

}  // namespace lumenar
