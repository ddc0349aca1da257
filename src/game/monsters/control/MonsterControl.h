#pragma once
#include <memory>

#include "core/events/GameEventDispatcher.h"
#include "game/monsters/control/MonsterEvents.h"
#include "game/monsters/control/MonsterTypes.h"
#include "game/obstacles/motion/MovementBehaviour.h"

namespace engine {
class BehaviourGraph;
class ClipPlayer;
class Collider;
class OutlineFlash;
class Renderer;
class Shader;
class Timeline;
}  // namespace engine

namespace lumenar {

class BaseMonsterGenerator;
class HPBarCtrl;
class MonsterIdleMoveComponent;
class MonsterMovePathConfig;

/// The weak points of a boss in one band of its health. Shares are of its full health.
struct WeakPointConfig {
    static void Describe(Type<WeakPointConfig>& type);

    std::vector<Ref<Node>> weakPoints;  ///< where they may open
    float HpPercent = 0;                ///< the band's lower bound
    float weakPointHpPercent = 0.01f;   ///< the health of each
    float hurtHpPercent = 0;            ///< what breaking all of them costs; 0 for the sum of their health
};

/// A monster on the road. What it does is up to the behaviour graphs on its node (docs/monsters.md): this class feeds
/// their variables and offers what they call by name. Pooled: each life begins with Init.
class MonsterControl : public MovementBehaviour {
public:
    struct AiFSMConfig {
        Ref<engine::BehaviourGraph> aiFSM;
        bool oriEnable = false;  ///< as on the template
    };

    static void Describe(Type<MonsterControl>& type);

    // The template's parts.
    int monsterID = 0;
    Ref<Node> monsterTrans;  ///< the model, which is the first child
    Ref<Node> monsterCenterTrans;
    Ref<Node> HPTrans;  ///< where the health bar hangs
    Ref<Node> dropItemPos;
    Ref<Node> attackTip;
    Ref<Node> targetCross;
    Ref<engine::ClipPlayer> anim;  ///< the model's, unless given
    Ref<MonsterIdleMoveComponent> idleMoveComponent;
    Ref<HPBarCtrl> HPBar;  ///< made at the first Init, unless given
    Ref<Template> hurtEffect;
    Ref<Template> specialHurtEffect;
    Ref<Node> showSpecialHurtEffectPos;
    Ref<Template> throwStonePrefab;
    Ref<Node> throwMonsterPos;
    float modelSize = 0;  ///< the radius that other attackers keep clear of
    bool isFly = false;
    float freezTime = 0;  ///< seconds of stiffness after a hit
    float bombRange = 0;  ///< above 0 it blows itself up
    float bombDamage = 0;
    SelfBombType selfBombType = SelfBombType::炸怪物;
    float normalRunAfterSpeed = 40;  ///< the chase speed at which clips play unchanged
    float defalutCheckWidth = 15;    ///< how far beside the road's line it still finds the road
    bool needInitSelf = false;

    // What its placement or its generator sets.
    float health = 3;
    int attackforce = 1;
    float showRate = 0;
    float showDis = 60;
    float attackDis = 30;
    float hurtDistance = 1000;  ///< bullets count only while the hero is nearer
    bool isLookPlayer = false;
    float towardSpeed = 5;  ///< of turning; also what a rush adds to a chase, and the speed without a path
    bool isCheckRoadDis = false;
    bool isShowAni = true;
    Vec3 dropPosition;  ///< of a falling entrance
    float dropSpeed = 10;
    float hpScale = 1;  ///< the health bar's size
    int flyPosId = 0;   ///< the hero's stay position, from 1
    bool isNeedAwake = false;
    float AwakeDistance = 150;
    float walkAwakeDistance = 10;
    float afterMoveEndWaitTime = 0;
    bool HurtStillMove = false;
    DropType dropType = DropType::无;
    int dropItemId = 0;
    int dropItemNum = 0;  ///< the drop layout, from 1
    bool isBornInWave = false;

    // Bosses.
    bool isBoss = false;
    BossType bossType{};
    std::vector<Ref<engine::Renderer>> renders;  ///< these flash when it is hit
    Color onHitColor = Color::Red();
    std::vector<WeakPointConfig> weakPointCfg;  ///< by falling health
    Ref<Template> WPPrefab;
    bool bossCanBeHurt = false;
    bool DontShowFinishCG = false;

    // This life.
    Ref<Node> self;
    Ref<Node> targetTrans;
    LayerMask obstacleLayer;                     ///< "Obstacle" and "Monster"
    std::shared_ptr<engine::Shader> FadeShader;  ///< for a body that fades out
    Ref<engine::Timeline> timeline;
    std::vector<AiFSMConfig> aiFSMs;
    std::shared_ptr<EnemyTrackInfo> enemyTrackInfo;  ///< null until it has looked for the road
    float curHealth = 0;                             ///< always equal to the graphs' own
    float movespeed = 0;                             ///< the generator's
    float disToPlayer = 0;                           ///< kept by the weapons' aiming
    float trackShift = 0;
    float trackHeight = 0;
    float skillHurtProtectedTime = 0;
    bool isInvincible = false;
    bool isAwaked = false;
    bool isShowWeakPoint = false;
    std::vector<Ref<Node>> weakPointObjs;

    /// Without a generator its own fields count; without a target it is after the hero.
    void Init(const BaseMonsterGenerator* monsterGenerator = nullptr, Ref<Node> target = {}, int looptimes = 0);
    void StepFrame();
    void SetWaveBorn() { isBornInWave = true; }
    void OnFindPlayer(const EventSender& sender, const GameEvent& evt);
    void ResetAnimationSpeed(float speed);
    void OpenRoadLoop();
    void CloseRoadLoop();
    void GameFinish(float delay, bool dontShowFinishCG);
    void DoGameFinish();

    // The graphs. One that lacks the variable is skipped.
    void SetFsmGameObject(std::string_view valueName, Ref<Node> value);
    void SetFsmObject(std::string_view valueName, Ref<engine::Object> value);
    void SetFsmFloat(std::string_view valueName, float value);
    void SetFsmBool(std::string_view valueName, bool value);
    void SetFsmVector3(std::string_view valueName, Vec3 value);
    void SendEventByName(const std::string& eventname);
    void ResetAiFSMsEnable();

    // Damage.
    void OnBulletHurt(float damage);
    /// Takes a boss down to the lower bound of its band.
    void OnSkillHit();
    void OnSkillKilled();
    void OnForceKilled() { OnSkillKilled(); }
    void SetInvincible(bool value) { isInvincible = value; }
    void SetCanBeHurt(bool value) { bossCanBeHurt = value; }
    void ShowTargetCross();
    void ShowHurtSpecialEffect(Vec3 showPos);
    void RestoreHO();
    void ResetHighlightObject();

    // Weak points.
    void ShowRandomWeakPoints(int num, float changeColorTime);
    void HideWeakPoints();
    void OnOneWeakPointDestroy();
    void DestroyAllWeakPoint();
    void IptvDestroyAllWeakPoint();
    void ShowWeakPointTutotial();
    void WeakPointTutotialEnd();

    // The end.
    void DoDropLogic();
    /// Counts it towards the end of its wave, once.
    void AddDieCount();
    /// Counts the kill and returns to the pool.
    void RecycleAsset();
    /// The same without a boss's steps. A bomb only stops.
    void RacycleAssetOutWave();
    /// Returns to the pool unbeaten. For the graphs of monsters left behind: the given recyclings report a death,
    /// which the road's kill steps would count as a kill.
    void Retire();

    // Along the road.
    void InitTrackInfo(Ref<Node> monterTr = {});
    /// Null when there is no road below that node, or below the model.
    std::shared_ptr<EnemyTrackInfo> GetEnemyTrackInfo(Ref<Node> monterTr);
    /// From 1; 0 when the collider names no path.
    static int GetPathId(Ref<engine::Collider> collider, Vec3 hitPoint = {});
    int GetWaypointIndex(const std::vector<Ref<Node>>& trackNode, Vec3 pos) const;
    Vec3 GetEnemyTrackPosition() const;
    float GetRoadDistanceWithPlayer();
    /// How far the model is ahead of the hero; negative once he has passed it. For the graphs: the given distances
    /// have no sign, so they cannot tell a monster ahead from one left behind.
    float GetLeadOnHero() const;
    void InitRunAfter() {}
    /// One step against the road's direction, at the hero's speed.
    void RunAfter(bool isRush);
    /// One step in the road's direction, of the whole monster or of its model alone.
    void RunForward(bool runSelf);
    void UpdateAnimationSpeed(float speedRate);
    static std::string GetCurrentPlayingAnimationClip(Ref<engine::ClipPlayer> animation);

    // Along a path. The steps return true when it has ended, or when there is none.
    void SetMoveConfig(Ref<MonsterMovePathConfig> config, const BaseMonsterGenerator& generator);
    bool UpdateMove(float speedPercent);
    bool MoveBack(float backSpeedPercent);
    bool IsJump() const;
    float GetPlayerCurSpeed() const;
    float GetMonsterCurSpeed() const;

    // Its place among the attackers.
    void AddMonsterPosFix();
    void RemoveMonsterPosFix();
    void OnSetFixTargetPos(Vec3 tpos);

    void ThrowLittlrMonster();
    void OnStoneDestroy();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Step() override { StepFrame(); }

    /// False when it may not move now, or finds no road below `probed` (its model unless given); otherwise this
    /// frame's move is its own.
    bool ClaimChaseStep(Ref<Node> probed = {});
    /// As ClaimChaseStep, and paces its clips to `speed`.
    bool BeginChaseStep(float speed);
    void FollowTrack(Node& runner);

private:
    void InitTarget(Ref<Node> target);
    void FeedGraphs();
    void InitHealthBar();
    void ShowBossHealth();
    void ListenForWaking();
    void SetGraphsPaused(bool isPaused);
    void StopGraphs();
    void ReportDeath();
    void Unregister();
    void HideBossHealth();

    /// False when the graph keeps no health.
    bool LowerHealth(engine::BehaviourGraph& graph, float amount);
    /// Lowers the health of every graph first, and only then tells them all that they were interrupted.
    void Interrupt(float damage);
    void ShowHealth();
    void ShowHurtEffect();
    void SetFlash(bool isOn);
    /// Null when it has no bands.
    const WeakPointConfig* CurrentBand() const;
    void HurtWeakPoints(float damage);

    std::vector<Ref<engine::OutlineFlash>> hos;
    Vec3 oriModelScale;
    Vec3 preTrackPosition;
    std::vector<int> weakPosIndexs;  ///< the places taken by the points shown
    int wpIndex = 0;
    int targetWeakPointNum = 0;  ///< still standing
    float targetHurtHp = 0;
    bool needResumeTargetProgress = false;
    bool hadRunAfteredInCurFrame = false;
    bool hadPaused = false;  ///< by the step, not by anyone else
    bool isShowingBossHealth = false;
};

}  // namespace lumenar
