#pragma once
#include "core/Vocabulary.h"
#include "game/obstacles/skills/SkillType.h"

namespace lumenar {

class Character;
class CharacterControl;
class ShipsControl;

/// The hero's lasting power-ups: it starts each, shows it, and ends it on a clock that runs only while the run does.
/// Their flags lie in the hero's `Character`. Starting one that is on restarts its clock.
class SkillControl : public Component {
public:
    static constexpr int kFlyByPet = 1, kFlyByItem = 2;

    static void Describe(Type<SkillControl>& type);

    static inline Ref<SkillControl> instance;

    Ref<Character> character;
    Ref<CharacterControl> characterCtrl;
    Ref<ShipsControl> playerContainer;
    Curve growAnim;
    float scaleSize = 2;
    Ref<Template> ShieldPrefab;
    Ref<Template> CleanObstaclePrefab;
    Ref<Template> MagicEffectPrefab;
    Ref<Template> MagnetEffectPrefab;
    Ref<Template> SpeedUpEffectPrefab;
    Ref<Node> shieldParticle;
    Ref<Node> magicEffectObj;
    Ref<Node> magnetEffectObj;                          ///< the magnet's or the speed-up's
    Ref<Node> flyItemObj;                               ///< what the hero holds on to in a flight by item, if anything
    SkillLauncher skillLauncher = SkillLauncher::NONE;  ///< of the last magnet
    int flyType = 0;
    float flySpeedMultiplier = 2, flySpeed = 60, flyHeight = 10;

    // Seconds so far, and in all.
    float flyTime = 10, flyDuration = 10;
    float magnetTime = 0, magnetDuration = 10;
    float shieldTime = 0, shieldDuration = 10;
    float rideTime = 0, rideDuration = 10;
    float speedUpTime = 0, SpeedUpDuration = 10;
    float growTime = 0, growDuration = 10;

    void StartFly(float duration, int type);
    void UseMagnet(float duration, SkillLauncher launcher);
    void EquipShield(float duration);
    void SpeedUp(float duration);
    void StartRideDriver(float duration);
    void CleanObstacle();
    /// These two let the run go on, and send the clearing projectile ahead.
    void OnWeaponSkillOver() { OnSkillOver(); }
    void OnSkillOver();

    void endSkill(SkillType type);
    void EndFly();
    void EndGrowUp();
    void EndRideDriver();
    void DestroyShield();

    // Called by the pet's skill animation.
    void onSkillStartAniStart() {}
    void onSkillStartAniOver();

    // For animation events.
    void FlyByPetStart();
    void FlyByPetEnd();
    void FlyByItemStart();
    void FlyByItemEnd();
    void EndSpeedUp();
    void ObstacleToGold() { endSkill(SkillType::OBSTACLE_TO_GOLD); }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void Step() override;

    void OnCharacterGetProp(const GameEvent& event);
    void onGotPetProp(int petId);
    void OnCharacterUsePetSkill(const UsePetSkillEvent& event);
    void onSkillShowStart();
    Routine doSkillStartAniOverI();
    Routine Grow();
    void onSkillShowOver();
    void SendUseSkill(SkillType type);
    Ref<Node> CreateCleaner();
    /// None without a pet. The first call remembers its place.
    Ref<Node> PetHolder();

    std::optional<UsePetSkillEvent> gameEvent;  ///< the pet skill accepted last
    std::optional<Vec3> petOriginalPos;
};

/// A pickup that only vanishes when the hero touches it.
class PowerUp : public Component {
private:
    void OnTriggerEntered(Ref<engine::Collider> other) override;
};

}  // namespace lumenar
