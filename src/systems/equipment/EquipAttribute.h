/*
 * Puts a weapon's progress on top of EvolvingItem and defines the events that report weapon
 * changes. The class overrides how level rows are found, how progress is saved and how a change is
 * announced, and offers the base's operations under weapon names.
 */
#pragma once
#include "systems/equipment/EquipConfig.h"

namespace lumenar {

/// Evolution levels 1, 2 and 3.
enum class WeaponEvoQuality { B, A, S };

/// After an upgrade step or an evolution.
struct EquipUpgradeEvent : GameEvent {
    static constexpr const char* Evt_Tag = "EquipUpgradeEvent";
    explicit EquipUpgradeEvent(int equipId) : GameEvent(Evt_Tag), equipId(equipId) {}

    int equipId;
};

// Sent by EquipManagerV2 after each save of an imbue level, also when the clamp left the level as
// it was.
struct EquipImbueUpEvent : GameEvent {
    static constexpr const char* Evt_Tag = "EquipImbueUpEvent";
    explicit EquipImbueUpEvent(int equipId) : GameEvent(Evt_Tag), equipId(equipId) {}

    int equipId;
};

/// The progress of one weapon.
class EquipAttribute : public EvolvingItem {
public:
    // `config` must not be null, and EquipManagerV2::instance must be set, since the constructor
    // reads through both.
    explicit EquipAttribute(std::shared_ptr<EquipConfigV2> config);

    std::shared_ptr<EquipConfigV2> m_Config;
    // Looked up once, at construction. Null when the weapon's m_SkillId matches no skill row.
    std::shared_ptr<EquipSkill> m_Skill;

    void Save() override;

    int ELevel() const { return ItemLevel(); }
    void SetELevel(int level) { SetItemLevel(level); }
    /// Null outside the weapon's levels.
    std::shared_ptr<EquipLevel> GetEquipLevel(int level) const;
    std::shared_ptr<EquipLevel> GetNowEquipLevel() const { return GetEquipLevel(ELevel()); }
    std::shared_ptr<EquipLevel> GetNextEquipLevel() const { return GetEquipLevel(ELevel() + 1); }
    /// `level` -1 is the current one.
    float GetSkillCD(int level) const { return m_Skill ? m_Skill->m_InitCD - CoolDownCut(level) : 0; }

    Item GetEquipUpgradeItem() const { return StepCost(); }
    void OneKeyUpgradeEquip(PayPos pos) { EvolveWithOneKey(pos); }

private:
    std::shared_ptr<const GrowthLevel> LevelRow(int level) const override { return GetEquipLevel(level); }
    void Announce() const override;
    std::string EvoKey() const;
};

}  // namespace lumenar
