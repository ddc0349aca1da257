#pragma once
#include "systems/pets/PetConfig.h"

namespace lumenar {

/// What the item store does not hold of a pet: its evolution, its experience and whether its egg is open.
class PetAttribute : public EvolvingItem {
public:
    explicit PetAttribute(std::shared_ptr<PetConfig> config);

    std::shared_ptr<PetConfig> m_Config;
    std::shared_ptr<PetBuff> m_PetBuff;
    Rows<PetSkill> m_PetSkills;  ///< in the order of the skill table
    int m_Exp = 0;
    int m_Age = 0;  ///< 1 once the egg is open
    bool m_IsOnBoat = false;

    void Save() override;

    int Level() const { return ItemLevel(); }
    void SetLevel(int level) { SetItemLevel(level); }
    /// Null outside the pet's levels.
    std::shared_ptr<PetLevel> GetPetLevel(int petlevel) const;
    std::shared_ptr<PetLevel> GetNowPetLevel() const { return GetPetLevel(Level()); }
    std::shared_ptr<PetLevel> GetNextPetLevel() const { return GetPetLevel(Level() + 1); }

    /// The first skill for index 0 and for any that the pet lacks.
    std::shared_ptr<PetSkill> GetSkill(int index) const;
    /// `petlevel` -1 is the current level.
    float GetSkillCD(int petlevel, int index) const;
    float GetBuffBonus(int evoLevel) const;
    std::string GetBuffDescription() const { return m_PetBuff ? m_PetBuff->m_Description : ""; }

    Item GetPetUpgradeItem() const { return StepCost(); }
    void OneKeyUpgradePet(PayPos pos) { EvolveWithOneKey(pos); }
    /// The pet's price in fragments.
    Item GetChargeCostItem() const;

private:
    std::shared_ptr<const GrowthLevel> LevelRow(int level) const override { return GetPetLevel(level); }
    void Announce() const override;
    std::string Key(std::string_view field) const;
};

}  // namespace lumenar
