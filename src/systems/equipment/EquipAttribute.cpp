/*
 * Ties one weapon's config row to the progress handled by EvolvingItem. The evolution level is
 * kept in the player preferences under the weapon's id, and level rows come from EquipManagerV2.
 */
#include "systems/equipment/EquipAttribute.h"

#include "core/events/GameEventDispatcher.h"
#include "core/preferences/PlayerUtils.h"
#include "systems/equipment/EquipManagerV2.h"

namespace lumenar {

EquipAttribute::EquipAttribute(std::shared_ptr<EquipConfigV2> config)
    : EvolvingItem(EquipManagerV2::GetEquipItemId(config->m_EquipId), config, "UIEquipUpgradeCount"),
      m_Config(config),
      m_Skill(EquipManagerV2::instance->GetEquipSkill(config->m_EquipId)) {
    // EvoKey reads m_Config, which must be set by now. A saved value below 1 is raised to 1, the
    // lowest evolution level.
    m_EvoLevel = std::max(PlayerUtils::GetInt(EvoKey()), 1);
}

std::string EquipAttribute::EvoKey() const { return fmt::format("EquipAttribute.m_EvoLevel{}", m_Config->m_EquipId); }
void EquipAttribute::Save() { PlayerUtils::Save(EvoKey(), m_EvoLevel); }
void EquipAttribute::Announce() const { GameEventDispatcher::dispatcherEvent(EquipUpgradeEvent(m_Config->m_EquipId)); }

std::shared_ptr<EquipLevel> EquipAttribute::GetEquipLevel(int level) const { return EquipManagerV2::instance->GetEquipLevel(LevelRowId(level)); }

}  // namespace lumenar
