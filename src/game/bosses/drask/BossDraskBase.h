#pragma once
#include "game/bosses/drask/BossDraskAttackPointCtrl.h"

namespace lumenar {

class BossDraskStoneCtrl;
class CharacterControl;

enum class DraskStats { 初始, 出场, 靠近, 移动, 攻击准备, 释放技能, 近身攻击, 投掷石块, 受伤, 死亡, 停止 };

/// What Drask's two controllers share: health, the choice of attack, and the three attacks with their crosses and
/// stones. A subclass moves him and steps the states.
class BossDraskBase : public Component {
public:
    static constexpr int kCastSkill = 1, kMelee = 2, kThrowStones = 3;

    static void Describe(Type<BossDraskBase>& type);

    Ref<Node> bossModel;  ///< carries the animator; hidden until the hero is within `showDis`
    float showDis = 50;
    float Health = 0;
    float deadHealth = 0;
    float normalSpeed = 20;
    float adjustSpeed = 0.1f;
    // His lead over the hero in each state.
    float NormalDistance = 20;
    float CastSkillDistance = 20;
    float HurtDistance = 30;
    float AttackDistance = 10;
    float ThrowStoneDistance = 10;
    float MoveDistance = 15;  ///< that of the attack being prepared
    Ref<Template> APCrossPrefab;
    Ref<Template> StonePrefab;
    Ref<Template> castSkillEffect;
    Ref<Node> castSkillEffectTR;
    Ref<Template> laserPrefab;
    Ref<Node> laserTR;
    float stoneMinHeight = 4;
    float stoneMaxHeight = 6;
    std::vector<int> HealthPercent;          ///< falling; the first that his health exceeds is his band
    std::vector<std::string> AttackConfigs;  ///< the attacks of each band, as "1,3"

    DraskStats stats = DraskStats::初始;
    float health = 0;
    int AttackID = 0;

    void OnHurt(float damage);
    virtual int GetAttackIDByHealthPercent() const;
    void StartAttackPrepare();
    void PlayRoar();

    virtual void OnAttackAnimStart(int attackId);
    virtual void OnAttackAnimEnd();
    void OnHurtAnimEnd() { EnterUnlessDead(DraskStats::移动); }
    virtual void CreateLaser();
    void OnAttackPointDestroy();
    void OnStoneDestroy();

protected:
    void OnEnabled() override;

    virtual float DistanceToHero() const = 0;
    virtual AttackPointData ChooseAttackPoints() { return attackPointCtrl->GetAttackPointDataByAttackID(AttackID); }
    /// All crosses are broken.
    virtual void GetHurt();
    virtual void HideAttackPointCross();

    void CheckShow();
    bool IsAppearing() const;
    bool IsAtNormalDistance() const;
    /// The lead that the present state asks for.
    float WantedDistance() const;
    void PrepareAttackEvery(float seconds);
    /// True when it has started the attack.
    bool CheckAttack();
    /// True when the crosses' time has just run out.
    bool UpdateSkillCastTime();
    void UpdateStones();
    void ShowLaser();
    void StopAttackTimer();
    /// Pauses the run for the cut-scene; without one, goes straight on to its end.
    void PlayFinish(Ref<Template> cutScene);
    virtual void OnVictoryCGEnd();

    Ref<Node> playerTrans;
    Ref<engine::Animator> bossAnim;
    Ref<CharacterControl> characterCtrl;
    Ref<BossDraskAttackPointCtrl> attackPointCtrl;
    AttackPointData attackPointData;  ///< of the latest attack
    std::vector<Ref<BossDraskStoneCtrl>> stoneCtrls;
    float castSkillTime = 0;

private:
    void EnterUnlessDead(DraskStats next);
    Routine ShowAttackPointCross();
    void CreateCastSkillEffect();
    void RemoveCastSkillEffect();
    void ThrowStones();
    void StartAttackTimer();
    bool AdvanceAttackTimer();
    void SetBodyHittable(bool isHittable);

    std::vector<Ref<BossDraskCross>> attackCrossObjs;
    RoutineHandle crossRoutine;
    Ref<Node> castSkillEffectObj;
    int destroyPointNum = 0;
    int throwNumber = 0;  ///< tells this throw's stones from those of earlier ones
    int destroyStoneNum = 0;
    float attackTimer = 0;
    float CastSkillTime = 3;
    bool isCastSkill = false;  ///< the attack's timer runs
};

}  // namespace lumenar
