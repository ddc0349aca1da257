#pragma once
#include "game/obstacles/skills/Skill.h"
#include "game/obstacles/skills/SkillType.h"

namespace lumenar {

class SkillControl;

/// The front of all that the player fires by a button: props and the weapon, hero and pet skills. It holds the run
/// during their cut-scenes and leaves lasting effects to the `SkillControl`. The buttons check when a skill is allowed.
class SkillManager : public Component {
public:
    static void Describe(Type<SkillManager>& type);
    static Ref<SkillManager> Instance() { return instance; }

    static inline Ref<SkillManager> instance;

    Ref<SkillControl> skillControl;
    std::vector<Skill> skillList;
    int skillID = 0;
    std::optional<Skill> skill;  ///< gives the pet-skill senders their duration
    bool canUseSkill = false;
    std::vector<Ref<Template>> skillCGPrefabs;  ///< by hero
    SkillInfo curSkill;
    std::vector<float> roleSkillVoiceDelayTime;        ///< by hero
    std::vector<float> roleWeaponSkillVoiceDelayTime;  ///< by hero
    std::vector<float> petSkillVoiceDelayTime;         ///< by pet
    bool needShowWeapon = false;                       ///< at the next weapon skill
    bool isWeaponSkilling = false;
    bool isPlayerSkilling = false;
    bool isPetSkilling = false;
    float RidePropTime = 10;

    void Initialize();

    /// `type` is a PropType. Returns the duration that the interface shows.
    float UseProp(int type, float duration);
    void EndProp(int type);

    void UseWeaponSkill();
    void UsePlayerNewSkill();
    void UsePlayerSkill();
    void ClearObstacle() { ShowPlayerSkillCG(); }
    void UsePetSkill(int count, float interval, float duration);
    void CreateSkillCG();
    void UseItemSkill() {}

    // These need `skill`.
    void SpeedUp() { SendPetSkill(SkillType::SPEEDUP); }
    void RideDriver() { SendPetSkill(SkillType::RIDE_DRIVER); }
    void FlyByPet() { SendPetSkill(SkillType::FLY_BY_PET); }
    void GrowUp() { SendPetSkill(SkillType::GrowUp); }
    void UseMagnet() { SendPetSkill(SkillType::MAGNET); }

private:
    void OnCreated() override { instance = this; }

    /// A callback that does nothing once this manager is gone.
    std::function<void()> Callback(void (SkillManager::*method)());
    void SendPetSkill(SkillType type);
    void ClearHeroAround();
    void ShowPlayerSkillCG();
    void OnWeaponSkillEnd();
    void OnPlayerNewSkillEnd();
    void OnPlayerSkillEnd();
    void OnPetSkillEnd();
    void PlayWeaponSkillVoice();
    void PlayDeviceSkillVoice();
    void PlayPetSkillVoice();
};

}  // namespace lumenar
