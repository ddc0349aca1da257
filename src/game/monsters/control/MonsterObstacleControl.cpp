/*
 * Runs an obstacle as a monster alongside its behaviour graph, from reset through waking and hits
 * to death. Init brings it to a fresh state, either dozing or awake, and starts the graph only
 * once its values are in. A dozing one waits for an awake event close enough to it, then passes
 * through a delayed surprise into moving at the hero. Hits lower the health, which is mirrored in
 * the graph and on the bar. Death is not decided by the hit itself but by CheckDie, which plays
 * the ending and reports the kill once.
 */
#include "game/monsters/control/MonsterObstacleControl.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/physics/Collider.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterVariables.h"
#include "game/monsters/health/HPBarCtrl.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "game/obstacles/pickups/DropItems.h"
#include "game/obstacles/pickups/SpawnBase.h"
#include "game/obstacles/plans/PlanRecords.h"

namespace lumenar {
namespace {

const Register<MonsterObstacleControl> kRegistered;

// Each monster draws its own delay, so a group reached by one event does not wake in the same
// instant.
constexpr float kLeastWakeDelay = 0.5f, kMostWakeDelay = 1.5f;
constexpr float kAttackDistanceAwake = 4;

}  // namespace

// DoAwake, DoAfterWake and RestoreTimeScale are also named as strings in CallAfter and CancelCall,
// so a rename must change those too.
void MonsterObstacleControl::Describe(Type<MonsterObstacleControl>& type) {
    type.Field("monsterTrans", &MonsterObstacleControl::monsterTrans)
        .Field("anim", &MonsterObstacleControl::anim)
        .Field("aiFSM", &MonsterObstacleControl::aiFSM)
        .Field("HPBar", &MonsterObstacleControl::HPBar)
        .Field("HPTrans", &MonsterObstacleControl::HPTrans)
        .Field("dropItemCom", &MonsterObstacleControl::dropItemCom)
        .Field("hurtEffect", &MonsterObstacleControl::hurtEffect)
        .Field("dieEffect", &MonsterObstacleControl::dieEffect)
        .Field("AwakeEffect", &MonsterObstacleControl::AwakeEffect)
        .Field("hurtScaleCurve", &MonsterObstacleControl::hurtScaleCurve)
        .Field("idleAni", &MonsterObstacleControl::idleAni)
        .Field("moveAni", &MonsterObstacleControl::moveAni)
        .Field("dazemoveAni", &MonsterObstacleControl::dazemoveAni)
        .Field("awakeAni", &MonsterObstacleControl::awakeAni)
        .Field("jumpAni", &MonsterObstacleControl::jumpAni)
        .Field("dieAnis", &MonsterObstacleControl::dieAnis)
        .Field("health", &MonsterObstacleControl::health)
        .Field("flyToPlayer", &MonsterObstacleControl::flyToPlayer)
        .Field("flySpeed", &MonsterObstacleControl::flySpeed)
        .Field("StayPosID", &MonsterObstacleControl::StayPosID)
        .Field("useDazeState", &MonsterObstacleControl::useDazeState)
        .Field("dazeIdleTime", &MonsterObstacleControl::dazeIdleTime)
        .Field("dazeWalkTime", &MonsterObstacleControl::dazeWalkTime)
        .Field("AwakeDistance", &MonsterObstacleControl::AwakeDistance)
        .Field("DieTimeScale", &MonsterObstacleControl::DieTimeScale)
        .Field("DieTimeScaleTime", &MonsterObstacleControl::DieTimeScaleTime)
        .Field("shakeScreenValue", &MonsterObstacleControl::shakeScreenValue)
        .Method("OnBulletHurt", &MonsterObstacleControl::OnBulletHurt)
        .Method("DoFsmHurt", &MonsterObstacleControl::DoFsmHurt)
        .Method("UpdateHealth", &MonsterObstacleControl::UpdateHealth)
        .Method("CheckDie", &MonsterObstacleControl::CheckDie)
        .Method("ChangeModelScale", &MonsterObstacleControl::ChangeModelScale)
        .Method("RestoreTimeScale", &MonsterObstacleControl::RestoreTimeScale)
        .Method("HideHPBar", &MonsterObstacleControl::HideHPBar)
        .Method("DoAwake", &MonsterObstacleControl::DoAwake)
        .Method("DoAfterWake", &MonsterObstacleControl::DoAfterWake);
}

std::string MonsterObstacleControl::GetCurrentPlayingAnimationClip(Ref<engine::ClipPlayer> animation) {
    return MonsterControl::GetCurrentPlayingAnimationClip(animation);
}

// Init comes last because it uses what is gathered here: the bar, the mover and the graph. The bar
// and the mover may be absent, but Init uses the graph without a check.
void MonsterObstacleControl::OnCreated() {
    self = node;
    curHealth = health;
    const Ref<PlayerAttackCtrl> source = PlayerAttackCtrl::Instance();
    if (const Ref<Node> bar = !HPBar && source ? source->GetHpBar() : nullptr) {
        // Nothing else places a new bar, which must hang over the monster to be seen with it.
        bar->SetParent(HPTrans ? HPTrans : monsterTrans, KeepPose::Local);
        HPBar = bar->Get<HPBarCtrl>();
    }
    moveCom = Get<ObstacleMoveComponent>();
    if (moveCom) activeDistance = moveCom->GetActiveDistance();
    if (!aiFSM) aiFSM = Get<engine::BehaviourGraph>();
    Init();
}

// Only a monster that can doze listens. OnDisabled removes the listener without asking, so a
// change of `useDazeState` in between leaves none behind.
void MonsterObstacleControl::OnEnabled() {
    if (useDazeState) GameEventDispatcher::addListener(MonsterAwakeEvent::name, {this, &MonsterObstacleControl::OnFindPlayer});
}

void MonsterObstacleControl::OnDisabled() {
    GameEventDispatcher::removeListener(MonsterAwakeEvent::name, {this, &MonsterObstacleControl::OnFindPlayer});
}

void MonsterObstacleControl::Init() {
    // The graph starts again from its first state with the values of this use, not with those of the last one.
    aiFSM->SetEnabled(false);
    // A waking that the last use left pending must not wake the monster of this one.
    CancelCall("DoAwake");
    CancelCall("DoAfterWake");
    StopAllRoutines();
    // A pulse that the pool cut short has left the model swollen.
    if (std::exchange(isPlayChangeModelScale, false)) monsterTrans->SetLocalScale(oriModelScale);
    // Taken after the restore above; a swollen scale stored here would become the base of every
    // later pulse.
    oriModelScale = monsterTrans->LocalScale();

    curHealth = health;
    // At every use, not only the first: a pooled monster would come back showing its last health.
    if (HPBar) HPBar->SetInitValue(1, 1);
    // Follows the health reset and precedes FeedGraph, so the state and clip are chosen before the
    // graph runs.
    useDazeState ? BeginDaze() : BeginAwake();
    hurtScaleCurveTimer = 0;
    // UpdateHealth may have switched the collider off in the last use.
    SetSolid(true);
    Timer = 0;
    attacked = false;
    if (AwakeEffect) AwakeEffect->SetActive(false);
    // The graph is still disabled here, so its first state already finds this use's health and
    // target.
    FeedGraph();
    aiFSM->SetEnabled(true);
}

// Dozes standing when it has no mover or one of the two kinds tested below, and wandering
// otherwise. Only the timer of the chosen way is set, to between half and all of its configured
// time: 2 seconds become 1 to 2.
void MonsterObstacleControl::BeginDaze() {
    mostate = MonsterObstacleState::发呆;
    isAwaked = false;
    dazeIdle = !moveCom || moveCom->type == ObstacleMoveType::静态障碍 || moveCom->type == ObstacleMoveType::原地漂浮;
    Play(dazeIdle ? idleAni : dazemoveAni);
    (dazeIdle ? diTime : dwTime) = (dazeIdle ? dazeIdleTime : dazeWalkTime) * Random::Float(0.5f, 1);
}

// The jump clip is for a two-point mover that follows a parabola; any other monster, also one
// without a mover, starts with the move clip.
void MonsterObstacleControl::BeginAwake() {
    mostate = MonsterObstacleState::等待;
    isAwaked = true;
    const bool jumps = moveCom && moveCom->type == ObstacleMoveType::两点移动 && moveCom->moveObstacleAttribute &&
                       moveCom->moveObstacleAttribute->useParaCurveMove;
    Play(jumps ? jumpAni : moveAni);
}

void MonsterObstacleControl::FeedGraph() {
    // False even for a monster that begins awake; only OnFindPlayer raises it, and that ignores
    // one already awake.
    aiFSM->SetBool(monster_graph::kAwoken, false);
    aiFSM->SetFloat(monster_graph::kHealth, curHealth);
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    // Without a hero the graph gets its health but no new target or stay point.
    if (!hero) return;
    aiFSM->SetNode(monster_graph::kTarget, hero->node);
    if (!flyToPlayer) return;
    // A number that names no stay point of the hero gives the flier none.
    const bool stays = StayPosID > 0 && StayPosID <= std::ssize(hero->FlyMonsterStayPoses);
    aiFSM->SetNode(monster_graph::kStayPosition, stays ? hero->FlyMonsterStayPoses[StayPosID - 1] : nullptr);
}

void MonsterObstacleControl::Serialized(ObstacleComponentFieldInfo& fieldInfo) const {
    fieldInfo.MO_health = health;
    fieldInfo.MO_flyToPlayer = flyToPlayer;
    fieldInfo.MO_flySpeed = flySpeed;
    fieldInfo.MO_StayPosID = StayPosID;
}

// Changes the settings only. The current health, the bar and the graph's value follow at the next
// Init, so a record read after Init does not show until then.
void MonsterObstacleControl::Deserialize(const ObstacleComponentFieldInfo& obsInfo) {
    health = obsInfo.MO_health;
    flyToPlayer = obsInfo.MO_flyToPlayer;
    flySpeed = obsInfo.MO_flySpeed;
    StayPosID = obsInfo.MO_StayPosID;
}

void MonsterObstacleControl::DoFsmHurt(float damage) {
    // Starts from the graph's own health, and from `curHealth` only if the graph has none. The
    // result stops at 0: health 3 and damage 5 give 0, not -2.
    curHealth = std::max(aiFSM->GetFloat(monster_graph::kHealth).value_or(curHealth) - damage, 0.0f);
    ShowHealth();
    // Stored before the event is sent, so that the graph's answer to the hit sees the lowered
    // health.
    aiFSM->SetFloat(monster_graph::kHealth, curHealth);
    aiFSM->SendEvent(monster_graph::kHurtEvent);
    if (hurtEffect) Instantiate(hurtEffect, monsterTrans->Position(), Quat::Identity())->SetLocalScale(Vec3::One());
}

void MonsterObstacleControl::UpdateHealth(float damage) {
    // Tested before the subtraction, since the clamp to 0 afterwards would hide by how much the
    // damage went over.
    if (damage > curHealth) SetSolid(false);
    curHealth = std::max(curHealth - damage, 0.0f);
    ShowHealth();
}

// Health is tested first, so the exchange marks as dead only a monster that has none left.
void MonsterObstacleControl::CheckDie() {
    // Only once: the graph may ask again while the death clip plays, and would drop the rewards again.
    if (curHealth > 0 || std::exchange(mostate, MonsterObstacleState::死亡) == MonsterObstacleState::死亡) return;
    if (shakeScreenValue != 0) CameraFollow::Instance->ShakeCamera(DieTimeScaleTime, shakeScreenValue);
    ShowBriefEffect(dieEffect, monsterTrans->Position(), monsterTrans->Rotation());
    if (dropItemCom) dropItemCom->DoDropItem(monsterTrans->Position());

    const bool hasClip = anim && !dieAnis.empty();
    // The node lives as long as the death clip. Without a clip, or when it cannot be played, the
    // delay is 0.
    node->Destroy(hasClip ? Play(dieAnis[Random::Int(0, static_cast<int>(dieAnis.size()))]) : 0);
    if (hasClip && DieTimeScale != 1) {
        isSlowingTime = true;
        Time::SetScale(DieTimeScale);
        // The time counted is scaled: 0.2 seconds at a scale of 0.5 last 0.4 real seconds. If the
        // node goes sooner, OnDestroyed restores the scale.
        CallAfter("RestoreTimeScale", DieTimeScaleTime);
    }
    // The hero may have run into it first, which counts too.
    const Ref<ObstacleComponent> obstacle = Get<ObstacleComponent>();
    // The mark lives on the obstacle, so whoever sets it first reports the kill. Effects and drops
    // have already happened by now; only the event is held back.
    if (obstacle && std::exchange(obstacle->isKillCounted, true)) return;
    GameEventDispatcher::dispatcherEvent(this, MonsterDieEvent(obstacle));
}

Routine MonsterObstacleControl::ChangeModelScale() {
    // Stays set if the routine is stopped midway, which is how Init knows that the scale must be
    // put back.
    isPlayChangeModelScale = true;
    hurtScaleCurveTimer = 0;
    co_await NextFrame();
    const float endTime = hurtScaleCurve.EndTime();
    while (hurtScaleCurveTimer < endTime) {
        hurtScaleCurveTimer += Time::Delta();
        // Each step scales the stored base and not the current scale, so the steps do not build on
        // one another.
        monsterTrans->SetLocalScale(oriModelScale * hurtScaleCurve.Evaluate(hurtScaleCurveTimer));
        co_await NextFrame();
    }
    hurtScaleCurveTimer = 0;
    // The last step may overshoot the curve's end, so the exact base scale is put back.
    monsterTrans->SetLocalScale(oriModelScale);
    isPlayChangeModelScale = false;
    co_await NextFrame();
}

// The flag is cleared on the first call, so the timer and OnDestroyed may both come here, and a
// monster that never slowed time leaves the scale alone.
void MonsterObstacleControl::RestoreTimeScale() {
    if (std::exchange(isSlowingTime, false)) Time::SetScale(1);
}

void MonsterObstacleControl::OnFindPlayer(const EventSender& sender, const GameEvent&) {
    const Ref<Node> source = sender.To<Ref<Node>>().value_or(nullptr);
    // A sender that is not a node gives no source and wakes nobody. At exactly `AwakeDistance` the
    // monster still wakes.
    if (isAwaked || !source || Distance(source->Position(), monsterTrans->Position()) > AwakeDistance) return;
    // Set now and not in DoAwake, or a second event during the delay would schedule a second
    // waking.
    isAwaked = true;
    aiFSM->SetBool(monster_graph::kAwoken, true);
    if (moveCom) moveCom->enabled = true;
    CallAfter("DoAwake", Random::Float(kLeastWakeDelay, kMostWakeDelay));
}

void MonsterObstacleControl::DoAwake() {
    // It may have lost its health during the delay, and must not act surprised then.
    if (curHealth <= 0) return;
    mostate = MonsterObstacleState::惊讶;
    monsterTrans->LookAt(PlayerControl::Instance()->node->Position());
    if (AwakeEffect) AwakeEffect->SetActive(true);
    // With no clip named, the surprise ends at once. Otherwise the next step waits for the clip's
    // length, or 0 if it does not play.
    if (awakeAni.empty()) return DoAfterWake();
    CallAfter("DoAfterWake", Play(awakeAni));
}

void MonsterObstacleControl::DoAfterWake() {
    // Hidden before the death test, so a monster that died while waking loses the effect too.
    if (AwakeEffect) AwakeEffect->SetActive(false);
    // A monster that died while waking keeps its death clip.
    if (mostate == MonsterObstacleState::死亡) return;
    mostate = MonsterObstacleState::向玩家移动;
    Play(moveAni);
    Timer = 0;
    AttackDis = kAttackDistanceAwake;
}

// Callers use the result directly as a delay, so a missing player, an empty name and a clip that
// fails to start all mean no waiting.
float MonsterObstacleControl::Play(const std::string& clip) {
    return anim && !clip.empty() && anim->Play(clip) ? anim->State(clip)->Length() : 0;
}

void MonsterObstacleControl::SetSolid(bool isSolid) {
    if (const Ref<engine::Collider> collider = monsterTrans->Get<engine::Collider>()) collider->SetEnabled(isSolid);
}

void MonsterObstacleControl::ShowHealth() {
    // A full health of 0 would divide by zero, so the bar is then left alone. Otherwise it shows a
    // share: 1 of 4 gives 0.25.
    if (HPBar && health > 0) HPBar->SetValue(curHealth / health);
}

}  // namespace lumenar
