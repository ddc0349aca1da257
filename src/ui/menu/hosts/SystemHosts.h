#pragma once
#include "systems/beasts/KillBeastManager.h"
#include "systems/eggs/OpenEggManager.h"
#include "systems/equipment/EquipManagerV2.h"
#include "systems/pets/PetInf.h"

/// How the progression systems reach the interface. The data controller hands each its host at start.
namespace lumenar {

class PetInfImpl : public PetInf {
public:
    void ShowNoticeUI(const std::string&, int, int) override {}
    std::string GetSkillName(int skillId) override;
    float GetSkillCDTime(int petid, int evoLevel) override;
    void PlayTenChouStart() override {}
    void PlayDanChouEnd() override {}
    void PlaySelectPet(int) override {}
};

class EquipInfImpl : public EquipInf {};

class OpenEggInfImpl : public OpenEggInf {
public:
    void PlayOneShot();
    void PlaySuper();
    /// Stands a mech or weapon prize under `container`; none for any other.
    Ref<Node> GetShowModel(OpenEggFrom from, int itemId, Ref<Node> container);
};

class BeastImp : public BeastInterface {
public:
    void ShowCoinNumTips(int num, Vec3 fromPos) override;
};

}  // namespace lumenar
