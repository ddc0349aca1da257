#pragma once
#include <string>

namespace lumenar {

/// What the pet system may ask of the interface.
class PetInf {
public:
    virtual ~PetInf() = default;

    virtual void ShowNoticeUI(const std::string& message, int itemId, int depth) = 0;
    virtual std::string GetSkillName(int petId) = 0;
    virtual float GetSkillCDTime(int petid, int evoLevel) = 0;
    virtual void PlayTenChouStart() = 0;
    virtual void PlayDanChouEnd() = 0;
    virtual void PlaySelectPet(int petId) = 0;
};

/// Stands by when no host is given.
class DefaultPetInfImpl : public PetInf {
public:
    void ShowNoticeUI(const std::string&, int, int) override {}
    std::string GetSkillName(int petId) override;
    float GetSkillCDTime(int petid, int evoLevel) override;
    void PlayTenChouStart() override {}
    void PlayDanChouEnd() override {}
    void PlaySelectPet(int) override {}
};

}  // namespace lumenar
