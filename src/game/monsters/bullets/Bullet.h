#pragma once
#include "core/Vocabulary.h"
#include "game/monsters/weapons/WeaponTypes.h"

namespace engine {
class LineRenderer;
class SphereCollider;
class Timeline;
struct RayHit;
}  // namespace engine

namespace lumenar {

class MonsterControl;
struct BulletLevelPropertyConfig;
struct MechLevelPropertyConfig;

/// Every projectile. The hero's find what they hit and send it messages. A monster's never test contact: they hurt the
/// hero when they arrive, wherever he is, unless they were rolled as a miss or he has his shield up.
class Bullet : public Component {
public:
    static void Describe(Type<Bullet>& type);
    /// Sends `amount` to what a shot has hit, doubled at `critChance` per cent, and shows the number on a monster.
    static void DealShotDamage(const engine::RayHit& hit, float amount, float critChance);

    int BulletID = 0;
    BulletType type = BulletType::直线;
    BulletOwner owner = BulletOwner::玩家;
    float speed = 50;  ///< for the arc, flights a second
    float range = 30;
    float startWaitTime = 0;
    Ref<MonsterControl> targetMonster;
    Ref<Node> target;
    bool isPreView = false;
    bool isNoDamage = false;

    float damage = 1;
    float damageRangeLow = 0, damageRangeHigh = 0;  ///< factors of the damage roll
    float bulletBombDamage = 0, bulletBombRange = 0;
    float stunChance = 0, critChance = 0, passChance = 0;  ///< per cent
    SlowInfo slowInfo;
    float rayDis = 2;
    Ref<Template> exploreEffect;

    // A monster's shot.
    Vec3 secondMoveDir;  ///< the side to which it misses; zero for an aimed shot
    float secondDirDistance = 0;
    float hp = 0;
    Ref<engine::Collider> boxCollider;  ///< enabled on a shot that can be shot down

    // Homing missile.
    float idleTime = 0;
    float idleSpeed = 50;
    float lineAccSpeed = 10;
    float lineMaxSpeed = 50;
    float turnSpeed = 1;
    float turnSpeedAcc = 3;
    float followPathDis = 15;  ///< squared; nearer than this it heads straight for the target
    float destroyDis = 5;      ///< squared

    // Lightning chain.
    int FlashHitNum = 4;   ///< jumps left
    float FlashSize = 40;  ///< the bolt's length at scale 1
    Ref<Template> FlashBulletPrefab;
    bool isCopyFlash = false;

    // Parabola and rise.
    float g = -10;
    float curvetime = 2;
    float paraMoveStartUpSpeed = 0;  ///< 0 leaves it to gravity
    float FlyY = 3;
    bool needRot = true;
    float FlyWaitTime = 1.5f;

    // Zigzag.
    int MaxTargetNum = 4;
    float dartFlyOffset = 2;
    float DartWaitTime = 1;
    Ref<Node> weakPointObj;

    // Split.
    std::vector<Ref<Template>> splitObjs;
    std::vector<Ref<Node>> splitPoses;
    float splitDistance = 5;
    float splitWaitTime = 2;

    float moveBacPer = 0;  ///< the share of the way to its target that a tracer flies
    Vec2 curveAngleRange;  ///< degrees by which an arc may lean

    /// Prepares a shot from where the bullet stands; `offset` is added to its yaw.
    void Init(Vec3 aimPoint, float offset, Ref<MonsterControl> monster);
    /// Prepares a monster's shot that keeps pace with the hero. It misses him by `offset` to the side.
    void InitLocal(float offset);
    void SetAddAttri(const BulletLevelPropertyConfig& cfg);
    /// Also sets the speed.
    void SetAddAttri(const MechLevelPropertyConfig& cfg);
    void SetTarget(Ref<Node> newTarget) { target = newTarget; }

    void OnBulletHurt(float amount);
    void ForceClearBullet() { needClearBullet = true; }
    void OnBulletEnter();
    void OnBulletCollide();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Step() override;

    void NeedClearBullet() { needClearBullet = true; }
    void PrepareKind();
    void Fly();

    /// Counts this frame's way, and tells whether the range is used up.
    bool Travel();
    void Accelerate();
    void EndAtRange();
    void LineMove();
    void LineTargetMove();
    void TestHit(float reach, LayerMask layers);
    void Hit(const engine::RayHit& hit);
    void ShowImpact(const engine::RayHit& hit);
    void MonsterLineMove();
    void FollowHero();
    void KeepPaceWithHero();
    void HurtHero();
    void Explode();

    void FollowTarget();
    bool MeetsAnotherBullet();
    void InitFlashChain();
    void StretchBolt(float length);
    void FixFlashChain();
    void DoFlashAttack();
    void InitLaser();
    void FixLaser();
    void LineDestroy();

    void InitParaCurveMove();
    void Launch();
    void ParacurveMove();
    void InitDart();
    void SetDartWait(bool isWaiting);
    void DartMove();
    void SplitMove();
    void GoHightMove();
    void InitHorizontalCurve();
    void HorizontalCurveMove();
    void InitBounce();
    void DoBounceMove();

    Ref<engine::Timeline> timeline;
    float deltaTime = 0;
    LayerMask enemyLayer;
    Vec3 targetPos;
    Vec3 moveDirect;
    Vec3 playerMoveSpeed;
    float moveDis = 0;
    float Timer = 0;  ///< of the start wait, and of the rise
    float idleMoveTimer = 0;
    float ctimer = 0;
    bool needInit = false;
    bool needClearBullet = false;
    bool isHide = false;

    bool isLocal = false;
    float localoffset = 0;
    Vec3 preplayerPos;

    Ref<engine::LineRenderer> lineRenderer;
    Vec3 speedV;
    float FlyYMaxTime = 0;
    std::vector<Vec3> dartTargetPoses;
    std::size_t dartTargetIndex = 0;
    bool isDartWait = false;
    float dartTimer = 0;
    Ref<engine::SphereCollider> spCollider;
    Vec3 secondMoveDirAdd;
    Vec3 bounceCenter, bounceStart, bounceEnd;
};

}  // namespace lumenar
