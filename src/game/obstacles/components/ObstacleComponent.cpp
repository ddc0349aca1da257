/*
 * Carries one obstacle from its preparation to its end. Init clears the state of the last use,
 * Step runs flights, movement, sound, animation and the monster part, and a finished flight or a
 * skill hit hides the obstacle. The flags isTriggered, isCanbeTap and isHitFly choose what Step
 * does, and the flights share triggerEndTime as their clock. The component references are
 * optional, so each is tested before use.
 */
#include "game/obstacles/components/ObstacleComponent.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/hero/control/CharacterControl.h"
#include "game/monsters/control/MonsterEvents.h"
#include "game/monsters/control/MonsterObstacleControl.h"
#include "core/events/GameEventDispatcher.h"
#include "game/obstacles/motion/HeroRange.h"
#include "game/obstacles/parts/ObstacleAIComponent.h"
#include "game/obstacles/parts/ObstacleAnimComponent.h"
#include "game/obstacles/parts/ObstacleAudioComponent.h"
#include "game/obstacles/parts/ObstacleAwardComponent.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "game/obstacles/pickups/SpawnBase.h"
#include "game/obstacles/triggers/SimpleCreateMonster.h"
#include "game/run/flow/Master.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<ObstacleComponent> kRegistered;

/// Of a flight after a tap, or after a rider's blow.
constexpr float kFixedFlightTime = 2;
constexpr float kHitFlyForwardSpeed = 200;
constexpr float kHitFlyUpSpeed = 60;
constexpr float kTapReach = 100;

}  // namespace

void TriggerResultData::Describe(Type<TriggerResultData>& type) {
    type.Field("newPrefab", &TriggerResultData::newPrefab)
        .Field("createPos", &TriggerResultData::createPos)
        .Field("delyTime", &TriggerResultData::delyTime)
        .Field("triggerAnimClip", &TriggerResultData::triggerAnimClip)
        .Field("upSpeed", &TriggerResultData::upSpeed)
        .Field("flySpeed", &TriggerResultData::flySpeed)
        .Field("shiftAngle", &TriggerResultData::shiftAngle)
        .Field("gravity", &TriggerResultData::gravity)
        .Field("flyTime", &TriggerResultData::flyTime)
        .Field("newPrefabTime", &TriggerResultData::newPrefabTime)
        .Field("bombEffect", &TriggerResultData::bombEffect)
        .Field("bounceTarget", &TriggerResultData::bounceTarget)
        .Field("bounceStart", &TriggerResultData::bounceStart)
        .Field("isCanShift", &TriggerResultData::isCanShift)
        .Field("accTime", &TriggerResultData::accTime)
        .Field("accHitDamage", &TriggerResultData::accHitDamage)
        .Field("accHitMaxSpeed", &TriggerResultData::accHitMaxSpeed);
}

void ObstacleComponent::Describe(Type<ObstacleComponent>& type) {
    type.Field("obstacleID", &ObstacleComponent::obstacleID)
        .Field("obstacleTrans", &ObstacleComponent::obstacleTrans)
        .Field("modelCenter", &ObstacleComponent::modelCenter)
        .Field("moveComponent", &ObstacleComponent::moveComponent)
        .Field("animComponent", &ObstacleComponent::animComponent)
        .Field("audioComponent", &ObstacleComponent::audioComponent)
        .Field("aiComponent", &ObstacleComponent::aiComponent)
        .Field("awardComponent", &ObstacleComponent::awardComponent)
        .Field("monsterObstacleControl", &ObstacleComponent::monsterObstacleControl)
        .Field("triggerType", &ObstacleComponent::triggerType)
        .Field("moveTriggerType", &ObstacleComponent::moveTriggerType)
        .Field("staticsticsType", &ObstacleComponent::staticsticsType)
        .Field("cameraParamType", &ObstacleComponent::cameraParamType)
        .Field("triggerResult", &ObstacleComponent::triggerResult)
        .Field("triggerData", &ObstacleComponent::triggerData)
        .Field("showRate", &ObstacleComponent::showRate)
        .Field("useOwnHideDistance", &ObstacleComponent::useOwnHideDistance)
        .Field("OwnHideDistance", &ObstacleComponent::OwnHideDistance)
        .Field("useOwnShowDistance", &ObstacleComponent::useOwnShowDistance)
        .Field("showDistance", &ObstacleComponent::showDistance)
        .Field("useShakeScreen", &ObstacleComponent::useShakeScreen)
        .Field("shakeTime", &ObstacleComponent::shakeTime)
        .Field("shakeIntensity", &ObstacleComponent::shakeIntensity)
        .Field("cannotBeHitFly", &ObstacleComponent::cannotBeHitFly)
        .Method("OnHitBySkill", &ObstacleComponent::OnHitBySkill)
        .Method("HideObstacle", &ObstacleComponent::HideObstacle)
        .Method("CreateAward", &ObstacleComponent::CreateAward)
        .Method("PlayTriggerAudio", &ObstacleComponent::PlayTriggerAudio)
        .Method("UpdateMove", &ObstacleComponent::UpdateMove)
        .Method("RecycleAsset", &ObstacleComponent::RecycleAsset);
}

// Stores the part's starting pose, which EnableObstacleTrans puts back. The collider is looked for
// among inactive children too, since the model may be switched off at this moment.
void ObstacleComponent::OnCreated() {
    thecollider = GetInChildren<engine::Collider>(Inactive::Include);
    if (!obstacleTrans) return;
    obsTempPos = obstacleTrans->LocalPosition();
    obsTempRot = obstacleTrans->LocalRotation();
}

// Has to run before each use of a pooled obstacle. `smg` may be null; the move speed is then left
// as Reset leaves it.
void ObstacleComponent::Init(const SimpleMonsterGenerator* smg) {
    isFollowEnd = false;
    isKillCounted = false;
    // What the last use spawned inside the obstacle would come back with it from the pool.
    if (spawned && spawned->IsInside(node)) spawned->DestroyNow();
    if (thecollider) thecollider->SetEnabled(true);
    showRate = Clamp01(showRate);
    EnableObstacleTrans();
    if (moveComponent) moveComponent->Reset(true);
    // Comes after Reset, so that the generator's speed has the last word.
    if (moveComponent && smg) moveComponent->SetMoveSpeed(smg->speed);
    if (animComponent) animComponent->Reset();
    if (audioComponent) audioComponent->Reset();
    if (awardComponent) awardComponent->Reset(obstacleTrans);
    if (monsterObstacleControl) monsterObstacleControl->Init();
}

void ObstacleComponent::EnableObstacleTrans() {
    if (obstacleTrans) obstacleTrans->SetActive(true);
    // Only an obstacle that stands still gets its stored pose back here. For other move types the
    // pose is left to moveComponent.
    if (obstacleTrans && (!moveComponent || moveComponent->type == ObstacleMoveType::静态障碍)) {
        obstacleTrans->SetLocalPosition(obsTempPos);
        obstacleTrans->SetLocalRotation(obsTempRot);
    }
    isTriggered = isCanbeTap = isHitFly = false;
    // A clock left at 2.1 s would end the next tap flight in its first frame.
    triggerEndTime = 0;
}

void ObstacleComponent::OnBecameVisible() {
    Enabled = true;
    isMoveTrigger = false;
}

void ObstacleComponent::Step() {
    // A ride takes the camera away from the root, and must still reach its end.
    if ((!Enabled && !IsCarrying()) || !Master::IsGameRun()) return;
    // A rider's blow overrides everything else: no movement, sound update, animation or monster
    // logic runs during this flight.
    if (isHitFly) return StepHitFly();
    if (triggerResult == TriggerResult::碰撞击飞 && isTriggered) StepKnockAway();
    if (triggerResult == TriggerResult::点击击飞 && isCanbeTap) StepTap();
    if (ShouldMove()) UpdateMove();
    if (audioComponent) audioComponent->UpdateAudio();
    if (animComponent) animComponent->UpdateAnimation();
    if (monsterObstacleControl) monsterObstacleControl->UpdateAI();
}

// With 主角跟随 the obstacle moves only after its trigger. Otherwise it moves unless it is in a tap or
// knock flight, or has a monsterObstacleControl, whose UpdateAI is called by Step instead.
bool ObstacleComponent::ShouldMove() const {
    if (triggerResult == TriggerResult::主角跟随) return isTriggered;
    const bool isFlying = isTriggered && (triggerResult == TriggerResult::点击击飞 || triggerResult == TriggerResult::碰撞击飞);
    return !isFlying && !monsterObstacleControl;
}

// Returns whether the movement has ended. An obstacle without a moveComponent counts as ended, so
// a caller that waits for the end isn't held up.
bool ObstacleComponent::UpdateMove() {
    if (!moveComponent) return true;
    moveComponent->UpdateMove(1, false);
    return moveComponent->isMoveEnd;
}

// Gravity is a positive number that eats up the rise: with upSpeed 20 and gravity 40 the part
// climbs at 20, is level after 0.5 s and falls at 20 after 1 s.
Vec3 ObstacleComponent::FlightVelocity(Vec3 direction, Vec3 up, float time) const {
    return direction * triggerData.flySpeed + up * (triggerData.upSpeed - triggerData.gravity * time);
}

// Adds one frame of the flight along moveDirection until flyTime has passed. The award is updated
// before the end is tested, so it also sees the last moment.
void ObstacleComponent::StepKnockAway() {
    triggerEndTime += Time::Delta();
    ObstacleTrans()->Translate(FlightVelocity(moveDirection, Vec3::Up(), triggerEndTime) * Time::Delta(), Space::World);
    if (awardComponent) awardComponent->UpdateAward(triggerEndTime);
    if (triggerEndTime <= triggerData.flyTime) return;
    // Must come before Vanish, which resets the part's pose: the effect would otherwise appear
    // away from where the flight ended.
    ShowEffect(triggerData.bombEffect);
    Vanish();
}

// Moves the whole node, not just its part: about 400 forward and 120 up over the 2 seconds.
void ObstacleComponent::StepHitFly() {
    triggerEndTime += Time::Delta();
    // Read anew in each frame, so the flight bends when the hero turns. Without a hero the
    // obstacle's own forward serves.
    const Vec3 forward = HeroNode() ? HeroNode()->Forward() : node->Forward();
    node->Translate((forward * kHitFlyForwardSpeed + node->Up() * kHitFlyUpSpeed) * Time::Delta(), Space::World);
    if (triggerEndTime <= kFixedFlightTime) return;
    ShowEffect(triggerData.bombEffect);
    Vanish();
    ReportKill();
}

// Waits for a tap, then throws the part backwards, against the obstacle's forward, for the fixed
// flight time. The end hides it without the sound, effect or kill report of the other flights.
void ObstacleComponent::StepTap() {
    if (!isTriggered && IsTapped()) {
        isTriggered = true;
        if (!triggerData.triggerAnimClip.clip.empty()) {
            // Stops running routines before the trigger animation starts; with no clip named, both
            // are left alone.
            StopAllRoutines();
            if (animComponent) animComponent->GetTrigger();
        }
    }
    if (!isTriggered) return;
    triggerEndTime += Time::Delta();
    const Ref<Node> part = ObstacleTrans();
    part->Translate(FlightVelocity(-node->Forward(), part->Up(), triggerEndTime) * Time::Delta(), Space::World);
    if (triggerEndTime <= kFixedFlightTime) return;
    isTriggered = false;
    HideObstacle();
}

bool ObstacleComponent::IsTapped() const {
    using engine::Input;
    const auto camera = engine::Camera::Main();
    // A press counts in the frame it begins, but with two or more fingers down the ray is tested
    // in every frame.
    if (!camera || !(Input::PointerWentDown() || Input::TouchCount() > 1)) return false;
    const auto hit = engine::Physics::Raycast(camera->ScreenRay(Input::PointerPosition()), kTapReach);
    // The nearest thing under the pointer must be the obstacle's own node; a hit on one of its
    // children doesn't count.
    return hit && hit->node == node;
}

// No flight and no effect: the obstacle disappears at once and the kill is reported.
void ObstacleComponent::OnHitBySkill() {
    Vanish();
    ReportKill();
}

bool ObstacleComponent::RecycleAsset() {
    node->Destroy();
    GameEventDispatcher::dispatcherEvent(monsterObstacleControl, MonsterDieEvent(Ref<ObstacleComponent>(this)));
    return true;
}

void ObstacleComponent::ShowEffect(Ref<Template> effect) const {
    ShowBriefEffect(effect, ObstacleTrans()->Position(), node->Rotation());
}

// Common end of the knock flight, the rider's blow and a skill hit. The part goes back to a zero
// local pose, because a flight has carried it away from its parent.
void ObstacleComponent::Vanish() {
    MusicManager::PlayOneShotGame("机甲兵死亡音效");
    isTriggered = false;
    if (obstacleTrans) {
        obstacleTrans->SetLocalPosition({});
        obstacleTrans->SetLocalRotation({});
    }
    HideObstacle();
}

void ObstacleComponent::ReportKill() {
    // A monster shot down while it flies from a ride, or while it falls, is still one kill.
    if (staticsticsType != StatisticsType::怪物 || std::exchange(isKillCounted, true)) return;
    GameEventDispatcher::dispatcherEvent(this, MonsterDieEvent(Ref<ObstacleComponent>(this)));
}

void ObstacleComponent::CreateAward() {
    if (awardComponent) awardComponent->CreateAwardAfterCleanWithSkill();
}

void ObstacleComponent::PlayTriggerAudio() {
    if (audioComponent) audioComponent->GetTrigger();
}

// Without an aiComponent, callers get kNoMoveDir here and 忽略 from GetAIType, so they needn't test
// for it.
int ObstacleComponent::GetMoveDir() const { return aiComponent ? aiComponent->GetMoveDir() : kNoMoveDir; }

AIType ObstacleComponent::GetAIType() const { return aiComponent ? aiComponent->aiType : AIType::忽略; }

}  // namespace lumenar
