/*
 * Drives a monster's repeated attack as an action in a graph. Entering it picks the target and
 * starts the clip; each step then turns the monster, advances a timer and compares it with shares
 * of the clip's length, first to call DoAttack and later to call EndCycle, which rewinds and
 * counts. A blow goes to the hero as an event, to another target as a message, and a ranged attack
 * makes a bullet that is loaded first and then sent off. The action leaves its state through the
 * two events it sends.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/skills/HitEffects.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/actions/MonsterShot.h"
#include "game/monsters/actions/SlowMotionClipAction.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/run/pool/SpawnManager.h"

namespace lumenar {
namespace {

using engine::GraphEvent, engine::Var;

constexpr float kFade = 0.1f;
// Raises the aim along the hero's own up, so it still fits when he is tilted.
constexpr float kChestHeight = 2;
// Replaces the projected depth, so the claw marks of near and far monsters get the same one.
constexpr float kClawDepth = 1;

/// Plays an attack clip over and over, and strikes or shoots once in each cycle. It never finishes: its events end it.
class AttackLogic : public SlowMotionClipAction {
public:
    static void Describe(Type<AttackLogic>& type);

private:
    void OnEnter() override;
    void Step() override;

    /// False while the hero's shield holds the blow back.
    bool DoAttack();
    void ShowClawEffect() const;
    void CreateBullet();
    void Load(Bullet& bullet, float range) const;
    void EndCycle();
    bool HasAttackedEnough() const { return attackTimes.Get() != 0 && attackCount == attackTimes.Get(); }

    Var<Ref<Node>> targetObject;  ///< none for the hero
    Var<std::string> attackAnimName;
    MonsterAttakType attackType = MonsterAttakType::近战;
    Var<float> damage = 1;
    Var<float> attackTime = 0.3f;  ///< a share of the clip
    Var<int> attackTimes = 1;      ///< 0 for no end
    bool dontRot = false;
    GraphEvent AfterAttackEvent;  ///< after each cycle but the last
    GraphEvent AfterAllAttackEvent;

    Var<Ref<Node>> clawObj, clawShowPos;
    Var<float> clawSize = 1;
    Var<float> clawAngle = 0;

    Var<Ref<Node>> bulletPrefab, firePos, fireParticle, bulletParent, bulletInstanceObj;
    BulletType bulletType = BulletType::直线;
    Var<float> bulletSpeed = 25;
    Var<float> hitRate = 0.2f;
    Var<float> bulletOffset = 4;
    Var<float> fixBulletScale = 1;
    Var<float> paracurveUpSpeed;
    Var<Vec3> curveAngleRange;  ///< x and y
    bool bulletCanBeAttacked = false;
    float bulletHP = 0;

    Ref<Node> firePoint;
    Ref<Node> targetTrans;
    Ref<MonsterControl> mc;  ///< found at the first shot
    int attackCount = 0;  ///< outlasts a state that is left early
    bool attacked = false;
};

const engine::RegisterAction<AttackLogic> kRegistered("AttackLogic");

void AttackLogic::Describe(Type<AttackLogic>& type) {
    DescribeClip(type)
        .Field("targetObject", &AttackLogic::targetObject)
        .Field("attackAnimName", &AttackLogic::attackAnimName)
        .Field("attackType", &AttackLogic::attackType)
        .Field("damage", &AttackLogic::damage)
        .Field("attackTime", &AttackLogic::attackTime)
        .Field("attackTimes", &AttackLogic::attackTimes)
        .Field("dontRot", &AttackLogic::dontRot)
        .Field("AfterAttackEvent", &AttackLogic::AfterAttackEvent)
        .Field("AfterAllAttackEvent", &AttackLogic::AfterAllAttackEvent)
        .Field("clawObj", &AttackLogic::clawObj)
        .Field("clawShowPos", &AttackLogic::clawShowPos)
        .Field("clawSize", &AttackLogic::clawSize)
        .Field("clawAngle", &AttackLogic::clawAngle)
        .Field("bulletPrefab", &AttackLogic::bulletPrefab)
        .Field("firePos", &AttackLogic::firePos)
        .Field("fireParticle", &AttackLogic::fireParticle)
        .Field("bulletParent", &AttackLogic::bulletParent)
        .Field("bulletInstanceObj", &AttackLogic::bulletInstanceObj)
        .Field("bulletType", &AttackLogic::bulletType)
        .Field("bulletSpeed", &AttackLogic::bulletSpeed)
        .Field("hitRate", &AttackLogic::hitRate)
        .Field("bulletOffset", &AttackLogic::bulletOffset)
        .Field("fixBulletScale", &AttackLogic::fixBulletScale)
        .Field("paracurveUpSpeed", &AttackLogic::paracurveUpSpeed)
        .Field("curveAngleRange", &AttackLogic::curveAngleRange)
        .Field("bulletCanBeAttacked", &AttackLogic::bulletCanBeAttacked)
        .Field("bulletHP", &AttackLogic::bulletHP);
}

void AttackLogic::OnEnter() {
    if (attackType == MonsterAttakType::远程) firePoint = firePos.Get();
    // Just the cycle starts afresh. attackCount carries on, so with attackTimes 3 a state left
    // after one full cycle has two more to run when it is entered again.
    attacked = false;
    // Chosen once per entry: a change of targetObject counts from the next one.
    targetTrans = targetObject.Get() ? targetObject.Get() : PlayerControl::Instance()->node;
    DoPlayAnimation(attackAnimName.Get(), kFade);
}

void AttackLogic::Step() {
    // A target that is gone ends the attacks as if they were done: there is nothing left to turn to or aim at.
    if (HasAttackedEnough() || !targetTrans) {
        // Cleared before the event, so the next entry has its full number of attacks even if the
        // graph leaves this state at once.
        attackCount = 0;
        return Send(AfterAllAttackEvent);
    }
    if (!dontRot) monster_shot::TurnTowards(*self, targetTrans->Position(), OwnDelta());
    AdvanceTimer();
    // With a clip of length 2 and attackTime 0.3 the blow falls in the first step whose timer is
    // past 0.6. While a shield makes DoAttack return false, this branch is taken again in every
    // step, so the cycle cannot end and the blow lands once the shield is gone. attackTime has to
    // stay below kCycleEnd, or the cycle ends without a blow.
    if (!attacked && timer > attackTime.Get() * anim->Length()) {
        attacked = DoAttack();
    } else if (timer > monster_shot::kCycleEnd * anim->Length()) {
        EndCycle();
    }
}

void AttackLogic::EndCycle() {
    anim->time = 0;
    timer = 0;
    attacked = false;
    ++attackCount;
    // With attackTimes 2 the first cycle replays the clip and sends AfterAttackEvent; the second
    // returns here, and the next Step sends AfterAllAttackEvent.
    if (HasAttackedEnough()) return;
    // The clip has run out if a shield held the blow for long.
    player->Play(anim->Name());
    anim->time = 0;
    // Sent last, as the graph may leave the state on it; by then timer, flag and count are ready
    // for the next cycle.
    Send(AfterAttackEvent);
}

bool AttackLogic::DoAttack() {
    if (attackType == MonsterAttakType::远程) {
        // The shield is not asked here, because bullets test it themselves. The attack counts as
        // done even if no fire point or template was set, so the cycle moves on.
        CreateBullet();
    } else if (!targetTrans->HasTag("Player")) {
        targetTrans->SendUp("OnHurt", damage.Get());
    } else if (PlayerAttackCtrl::IsHeroShielded()) {
        return false;
    } else {
        ShowClawEffect();
        GameEventDispatcher::dispatcherEvent(Owner(), CharacterGetHurtEvent(damage.Get(), true));
    }
    return true;
}

void AttackLogic::ShowClawEffect() const {
    if (!clawObj.Get() || !clawShowPos.Get()) return;
    const engine::Camera& camera = *CameraFollow::Instance->cam;
    const Vec3 screenPos = camera.WorldToScreen(clawShowPos.Get()->Position()).WithZ(kClawDepth);
    const Vec2 screen = engine::Screen::Size();
    if (screenPos.x < 0 || screenPos.x > screen.x || screenPos.y < 0 || screenPos.y > screen.y) return;

    const Ref<Node> claw = SpawnManager::Instance()->GetSpawnObjectByPrefab(clawObj.Get());
    claw->SetActive(false);
    // The spawn manager may hand out a claw used before, so its size is set anew each time.
    claw->SetLocalScale(Vec3::One() * clawSize.Get());
    claw->Get<ClawEffect>()->Init(screenPos, clawAngle.Get());
    claw->SetParent(camera.node);
}

void AttackLogic::CreateBullet() {
    if (!firePoint || !bulletPrefab.Get()) return;
    monster_shot::ShowMuzzleFlash(fireParticle.Get(), firePoint);
    const Vec3 from = firePoint->Position();
    const Vec3 aim = targetTrans == PlayerControl::Instance()->node
                         ? targetTrans->Position() + targetTrans->Up() * kChestHeight
                         : monster_shot::LevelAim(*firePoint, targetTrans->Position());

    const Ref<Node> shot = Instantiate(bulletPrefab.Get(), from, Quat::LookRotation(aim - from));
    bulletInstanceObj.Set(shot);
    if (!mc) mc = self->GetInParents<MonsterControl>();
    // The shot grows with its monster: a monster scaled 2 with a fixBulletScale of 0.5 gives a
    // shot scaled 1.
    if (mc) shot->SetLocalScale(mc->node->LocalScale() * fixBulletScale.Get());
    if (bulletParent.Get()) shot->SetParent(bulletParent.Get());
    const Ref<Bullet> bullet = shot->Get<Bullet>();
    if (!bullet) return;

    // The bullet needs its type, speed and range before InitLocal or Launch starts it.
    Load(*bullet, Distance(from, aim));
    const float miss = monster_shot::RollMiss(hitRate.Get(), bulletOffset.Get());
    // A monster parented to a node named "Player" moves along with it, so its bullet starts
    // through InitLocal with the bare miss. Others are launched at the aim, where a miss of 2
    // becomes an offset of 2 along the target's right.
    const bool ridesWithHero = mc && mc->node->Parent() && mc->node->Parent()->Name() == "Player";
    ridesWithHero ? bullet->InitLocal(miss) : monster_shot::Launch(*bullet, aim, targetTrans->Right() * miss);
}

void AttackLogic::Load(Bullet& bullet, float range) const {
    bullet.type = bulletType;
    bullet.owner = BulletOwner::怪物;
    bullet.speed = bulletSpeed.Get();
    bullet.range = range;
    bullet.secondMoveDir = {};
    bullet.damage = damage.Get();
    if (bulletCanBeAttacked) bullet.hp = bulletHP;
    // Set both ways, so the template's own collider setting does not matter: a bullet that cannot
    // be attacked has it off and keeps its own hp.
    if (bullet.boxCollider) bullet.boxCollider->SetEnabled(bulletCanBeAttacked);
    if (bulletType == BulletType::曲线) bullet.curveAngleRange = curveAngleRange.Get().XY();
    if (bulletType == BulletType::抛物线) bullet.paraMoveStartUpSpeed = paracurveUpSpeed.Get();
}

}  // namespace
}  // namespace lumenar
