#pragma once
#include "game/bosses/petboss/PetBossObstacleManager.h"
#include "game/hero/camera/CameraParam.h"
#include "game/monsters/control/MonsterControl.h"

namespace engine {
class Animator;
class Material;
}  // namespace engine

namespace lumenar {

enum class PetBossStatus {
    初始,
    出场,
    靠近,
    移动,
    待机漂浮,
    攻击准备,
    开始攻击,
    近身攻击,
    释放技能,
    制造障碍,
    受伤,
    死亡,
    停止
};
enum class RoadPos { 左道, 中道, 右道 };
enum class AttackBossType { 加速攻击, 小球攻击 };

/// The boss that floats ahead of the hero on a looping road, and is hurt by his charge, by balls and by skills. It has
/// no graphs, and is not used again after its death.
class PetBossCtrl : public MonsterControl {
public:
    static void Describe(Type<PetBossCtrl>& type);
    /// None unless a pet boss has been created.
    static Ref<PetBossCtrl> Instance() { return instance; }

    // Its look.
    Ref<engine::Animator> animator;
    Ref<engine::Renderer> petMesh;  ///< the model's, unless given
    std::shared_ptr<engine::Material> hurtMat;
    Ref<Node> parAni;           ///< the effect of its coming
    float showAnimTime = 3;     ///< until that effect ends
    float showParAnimTime = 3;  ///< until the model is shown
    float hurtParTime = 0.3f;
    bool isAlphaAdd = false;  ///< a clip may set it, to fade the model in

    // Moving.
    float normalDistance = 0;  ///< ahead of the hero
    float petPosOffset = 4;    ///< of the outer lanes; the model's local x grows to the hero's left
    float attackMoveSpeed = 5;

    // Attacking. Times count from the attack's start.
    Ref<Template> PetBossObtacleMgrObj;
    std::vector<PetObstacleOrderConfig> orderConfig;
    float skillHurtTime = 1.5f;
    float skillAnimTime = 4;
    float SkillDelyTime = 0.5f;  ///< from the fires to its return to the middle
    float CreateObstacleDelyTime = 0.5f;
    float createObstacleAnimTime = 1;
    float obstacleDistance = 2;  ///< rows fall this far ahead of it
    std::vector<Ref<Node>> attackCrossObjs;

    // Being hurt.
    float roleSkillDamage = 2000;
    float hitParShowTime = -0.2f;  ///< from the end of a charge to its blow
    float shakeInten = 0.3f;       ///< in spite of its name, the shake's length
    float shakeLength = 0.8f;      ///< and its intensity
    std::vector<Ref<Template>> accHitReward;
    float accHitRewardDis = 0;
    bool useAccCameraChange = false;
    ChangeCameraAttri hitCameraAttri;

    // Dying.
    float deadHealth = 100;  ///< it dies at this much
    float slowTimeScale = 0.3f;
    float slowTimeDuration = 1;
    float slowTimeSpeed = 1;
    float slowTimeDelay = 0;
    float BossDeadDelyTime = 0.5f;
    Ref<Template> deadRewardPre;
    Ref<Template> DeadBombEffectPrefab;
    int DeadBombEffectCount = 0;
    float DeadBombDelayTime = 0;
    float DeadBombContinueTime = 2;
    float DeadBombRange = 3;

    // The fight.
    PetBossStatus stats = PetBossStatus::初始;
    RoadPos petPos = RoadPos::中道;
    std::optional<PetObstacleArryConfig> curArrayConfig;
    int curAttackIndex = 0;
    bool isPlaySlow = false;  ///< the slow motion of the killing blow has begun

    /// Called by the plan in place of the monster's own start.
    void Init();
    void ChangeOrderConfig(float curHealthPer);
    void SkillAnimOver();
    void ShowAttackCross();
    void HideAttackPointCross();
    /// One step of the model towards the point; true when it is near.
    bool LineMove(Vec3 pos);

    void OnHurt(float damage, AttackBossType type);
    void OnSkillHurt();
    void OnBallHurt(float damage);
    void OnForceDead() { OnHurt(curHealth, AttackBossType::加速攻击); }
    /// Begins the slow death if a blow of that size will be the last.
    void TestPetDied(float damage);
    void DoCameraChange();
    void OnVictoryCGEnd();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;
    void Step() override;

    void StepState();
    /// Counts the state's time, and goes on to `next` after `t` seconds.
    bool CheckStatsChange(float t, PetBossStatus next);
    void StepAttack(float length, float moment, void (PetBossCtrl::*create)());
    void Move(float distance);
    void IdleMove();
    void CheakPetPos();
    void AddModelAlpha();
    void ShowBossModel();
    void HideTeleEffect();
    void SetHurtLook(bool isHurt);
    void EnableModelCollider(bool isOn);

    /// Null without a plan.
    const PetObstacleConfig* CurrentAttack() const;
    /// Empty when the attack names none, or names them badly.
    std::vector<int> CurrentTemplateIds() const;
    /// None, and an error, for an empty list.
    static std::optional<int> DrawTemplateId(const std::vector<int>& ids);
    void GetAttackID();
    void DoAttack();
    void BeginAttack(BossAttackType kind);
    void CastSkill();
    void MeleeAttack();
    void ChangeObstacleState();
    void ChoiceSkillPos();
    void CheckIsRoleHurt() { petPos = RoadPos::中道; }
    void CreateSkillPrefab();
    void InitSkillPrefab(Ref<Node> skillObj, int skillID);
    void CreateObstacle();
    void AddAttackIndex();

    bool WouldDieOf(float damage) const { return deadHealth >= curHealth - damage; }
    void OnCharacterHitAcc(const GameEvent& evt);
    void AccHurtBoss();
    void CreateAccHitReward();
    void SetSkillValiable();
    void RestoreCamera();
    void Flinch();
    void RecoverHurtMat() { SetHurtLook(false); }
    void Fall();
    Routine SlowTime();
    void EndSlowTime();
    Routine ShowDeadBomb();
    void OnBossDead();

    static inline Ref<PetBossCtrl> instance;

    Ref<Node> mainCamTrans;
    ChangeCameraAttri preCameraAttri;
    BossAttackType AttackID = BossAttackType::None;
    int createSkillId = 1;
    int lastConfigIndex = 0;
    float curDistance = 0;
    float statsTime = 0;
    float accHitDamage = 100000;  ///< the charge's own damage replaces it
    float curAlpha = 0;
    float alphaTimer = 0;
    int slowMotions = 0;          ///< running now; a killing ball starts two
    bool isDispatchHurt = false;  ///< this attack has made its skill or its row
    bool DontMove = false;
};

}  // namespace lumenar
