/*
 * Joins a pet's table rows with its saved progress and answers questions about its skills,
 * cooldown and buff. Construction looks rows up through PetManager, so the config, buff and skill
 * tables must be loaded by then. Progress is read once, in the constructor, and goes back to the
 * preferences only through Save.
 */
#include "systems/pets/PetAttribute.h"

#include "core/events/GameEventDispatcher.h"
#include "core/preferences/PlayerUtils.h"
#include "systems/pets/PetManager.h"

namespace lumenar {

// Key reads m_Config, so that member must stay declared ahead of those initialised from saved
// values. The pointer is copied rather than moved because later initialisers still use it.
PetAttribute::PetAttribute(std::shared_ptr<PetConfig> config)
    : EvolvingItem(PetManager::GetPetItemId(config->m_PetId), config, "UIPetUpgradeCount"),
      m_Config(config),
      m_PetBuff(PetManager::SharedPetManager()->GetPetBuff(config->m_PetId)),
      m_PetSkills(PetManager::SharedPetManager()->GetPetSkills(config->m_PetId)),
      m_Exp(PlayerUtils::GetInt(Key("m_Exp"))),
      m_Age(PlayerUtils::GetInt(Key("m_Age"))),
      m_IsOnBoat(PlayerUtils::GetInt(Key("m_IsOnBoat")) == 1) {
    // Evolution starts at 1; a damaged 0 or less would leave the pet with no step it could ever take.
    m_EvoLevel = std::max(PlayerUtils::GetInt(Key("m_EvoLevel"), 1), 1);
}

// For pet id 7 the field "m_Exp" becomes "PetAttribute.m_Exp7". Changing the format would orphan
// existing saves.
std::string PetAttribute::Key(std::string_view field) const { return fmt::format("PetAttribute.{}{}", field, m_Config->m_PetId); }

// The keys must match those the constructor reads. The level is not among them, since it is kept
// through SetItemLevel.
void PetAttribute::Save() {
    PlayerUtils::Save(Key("m_Exp"), m_Exp);
    PlayerUtils::Save(Key("m_Age"), m_Age);
    PlayerUtils::Save(Key("m_IsOnBoat"), m_IsOnBoat ? 1 : 0);
    PlayerUtils::Save(Key("m_EvoLevel"), m_EvoLevel);
}

void PetAttribute::Announce() const {
    GameEventDispatcher::dispatcherEvent(PetUpgradeChangeEvent::Evt_Tag, PetUpgradeChangeEvent(m_Config->m_PetId));
}

std::shared_ptr<PetLevel> PetAttribute::GetPetLevel(int petlevel) const { return PetManager::SharedPetManager()->GetPetLevls(LevelRowId(petlevel)); }

std::shared_ptr<PetSkill> PetAttribute::GetSkill(int index) const {
    const std::vector<int>& ids = m_Config->GetSkillIds();
    // m_PetSkills follows the table, not the pet's own list, so a position is first turned into an
    // id. With ids {11, 12}, index 1 looks for 12 and index 2 falls through to the front.
    if (index > 0 && index < std::ssize(ids)) {
        if (const auto skill = FindRow(m_PetSkills, &PetSkill::m_Id, ids[index])) return skill;
    }
    return m_PetSkills.empty() ? nullptr : m_PetSkills.front();
}

float PetAttribute::GetSkillCD(int petlevel, int index) const {
    const auto skill = GetSkill(index);
    return skill ? skill->m_InitCD - CoolDownCut(petlevel) : 0;
}

// Evolution 1 earns the initial bonus alone. With the default 0.05 and 0.005, evolution 3 gives
// 0.05 + 2 * 0.005 = 0.06; a pet without a buff gets 0.
float PetAttribute::GetBuffBonus(int evoLevel) const {
    return m_PetBuff ? m_PetBuff->m_InitBonus + static_cast<float>(evoLevel - 1) * m_PetBuff->m_BonusIncrement : 0;
}

Item PetAttribute::GetChargeCostItem() const { return PetManager::CloneItem(m_Config->buyFragmentId, m_Config->priceInFragement); }

}  // namespace lumenar
