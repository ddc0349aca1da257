#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
}

namespace lumenar {

/// Drives the animator of a hero, mech, pet or mount; the only place that knows the parameters' names.
class AnimatorControl : public Component {
public:
    static void Describe(Type<AnimatorControl>& type);

    Ref<engine::Animator> animator;
    float runAnimSpeed = 0;
    float changeRunAniTime = 3;  ///< seconds between chances of a run variant
    int changeRunAniProb = 80;

    void Init();
    /// Drives the first animator below the child of that name.
    void ResetAnimator(std::string_view name);
    /// Drops the actions that were asked for and have not begun.
    void Reset();
    /// In, or blending into, a state with that tag.
    bool IsInState(std::string_view tag) const;

    /// A factor; a negative one is ignored.
    void SetRunSpeed(float speed);
    void changeRunAni(int aniId);
    void PlayRunAni();
    void PlayRunToIdle();
    void playIdle(int idleId);
    void PlayStartAnim();
    void PlayOpenAni(int aniId);
    void PlayEndofChangeScene();
    void playMissionSuccess(int aniId);
    void playMissionFailed(int aniId);
    void playNeedPet();
    void playSelectRoleAni(int roleId);

    void playTurnLeft(bool isTurnBack);
    void playTurnRight(bool isTurnBack);
    void playJump();
    void playHighJump();
    void playRiseToAir();
    void playFallToGround();
    void playRoll();
    void PlayRollLoop();
    void StopRollLoop();
    void PlayFlyIdle();
    void playAcc();
    void PlayAccHit(float accTime);

    void playHurt();
    void playDead(int deadAniId);
    void playResurrection(int playerLife);

    void playHitEnemy();
    void PlayHunkerAnim();
    void PlayFireAni(int aniId);
    void PlayFireAni();
    void StopFireAni();
    void SetWeaponPos(float weaPos);
    /// Only flight has an animation.
    void playSkillAni(int aniId);
    Routine doSkillAni(int aniId);
    void stopSkill();

    void playRide();
    void stopPlayRide();
    void playRideAirShip();
    void stopPlayRideAirShip();
    void PlayUpTank();

private:
    void OnCreated() override;
    void OnDisabled() override { StopAllRoutines(); }
    void Step() override;

    // All of these do nothing for a model without an animator.
    void Set(std::string_view parameter, float value);
    void Trigger(std::string_view trigger) { Set(trigger, 1); }
    void Clear(std::string_view parameter) { Set(parameter, 0); }
    Routine SetForOneFrame(const char* parameter, float value);
    Routine PlayAccAttack(float accTime);

    float tempT = 0;  ///< since the last chance of a run variant
};

}  // namespace lumenar
