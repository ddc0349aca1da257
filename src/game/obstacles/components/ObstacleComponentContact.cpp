/*
 * Turns a contact into its effect and finishes the effects that outlast it. GetObstacle passes the
 * runner to ApplyResult, which picks a handler by triggerResult: boosts, bounces and rams go out
 * as events, the rest act directly. The shared latch is isTriggered; once a handler sets it,
 * further contacts have no result. A carry runs on after the contact through two callbacks on the
 * mover, OnFollowMove and OnFollowEnd, both gated by IsCarrying. Spawning has a second way in,
 * OnTriggerEntered, for touches by other obstacles.
 */
#include "game/obstacles/components/ObstacleComponent.h"

#include "core/log/VelkoLog.h"
#include "engine/physics/Collider.h"
#include "game/bosses/petboss/BossHurtBomb.h"
#include "game/bosses/petboss/PetBossCtrl.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/camera/CameraParameterRecorder.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEventReceiver.h"
#include "game/hero/movement/SplineRun.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "game/obstacles/parts/ObstacleAnimComponent.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {

void ObstacleComponent::GetObstacle(Ref<CharacterControl> playerControl) {
    curCharacter = playerControl;
    VelkoLog::Log("isTriggered:", isTriggered);
    if (isTriggered) return;

    // A handler may decline, as KnockAway does while the boss plays slow, yet the animation,
    // sound, move trigger and shake below still follow. They also repeat at the next contact if
    // isTriggered stays false, as after a ram.
    ApplyResult(*playerControl);
    if (animComponent) animComponent->GetTrigger();
    PlayTriggerAudio();
    isMoveTrigger = true;
    if (useShakeScreen && CameraFollow::Instance) CameraFollow::Instance->ShakeCamera(shakeTime, shakeIntensity);
}

void ObstacleComponent::ApplyResult(CharacterControl& runner) {
    switch (triggerResult) {
        case TriggerResult::角色受伤:
            return Hurt(runner);
        case TriggerResult::生成物体:
            FireOnce();
            StartRoutine(OnCreateObj(triggerData.delyTime));
            return;
        case TriggerResult::碰撞击飞:
            return KnockAway(runner);
        case TriggerResult::加速:
            // UsePad runs while the event's arguments are built, so for the hero the pad is
            // already marked as used when the event is dispatched.
            return GameEventDispatcher::dispatcherEvent(
                this, CharacterAccEvent(true, &runner, triggerData.accTime, UsePad(runner), true));
        case TriggerResult::弹跳:
            return Bounce(runner);
        case TriggerResult::主角跟随:
            return CarryHero();
        case TriggerResult::加速攻击:
            return Ram(runner);
        case TriggerResult::点击击飞:
        case TriggerResult::生成收集物组:
            return;
    }
}

void ObstacleComponent::ExitObstacle(Ref<CharacterControl> playerControl) {
    VelkoLog::Log("ObstacleComponent ExitObstacle: ");
    if (triggerResult != TriggerResult::加速) return;
    GameEventDispatcher::dispatcherEvent(
        this, CharacterAccEvent(false, playerControl, 0, Get<CameraParameterRecorder>(), true));
}

void ObstacleComponent::Hurt(CharacterControl& runner) {
    if (!runner.IsPlayer()) return;
    if (runner.eventReveiver) runner.eventReveiver->OnCharacterGetObstacle();
    HideObstacle();
}

void ObstacleComponent::KnockAway(const CharacterControl& runner) {
    // Returns before isTriggered is set, so a contact after the slow play can still knock the
    // obstacle away.
    if (const auto boss = PetBossCtrl::Instance(); boss && boss->isPlaySlow)
        return engine::Log::Info("Boss Die Ball Stay");
    ResetHurtBomb();
    isTriggered = true;
    // The heading is taken from the runner at the moment of contact and turned about the vertical:
    // a shiftAngle of 10 sends the obstacle 10 degrees off the way the runner faces.
    moveDirection = Quat::AngleAxis(triggerData.shiftAngle, Vec3::Up()) * runner.node->Forward();
}

void ObstacleComponent::ResetHurtBomb() {
    const auto ball = GetInChildren<BossHurtBomb>();
    if (!ball) return;
    ball->enable = true;
    ball->node->SetTag("Bomb");
    if (const auto boss = PetBossCtrl::Instance()) boss->TestPetDied(ball->demageNum);
}

Ref<CameraParameterRecorder> ObstacleComponent::UsePad(CharacterControl& runner) {
    // Only the hero uses the pad up; after another runner it stays ready for the next contact.
    if (dynamic_cast<PlayerControl*>(&runner)) isTriggered = true;
    recorder = Get<CameraParameterRecorder>();
    if (recorder && cameraParamType == CameraParamType::替换相机参数加自动恢复) recorder->TriggerResult();
    return recorder;
}

void ObstacleComponent::Bounce(CharacterControl& runner) {
    const TriggerResultData& data = triggerData;
    // A template without both ends gives no arc: the pad stays ready rather than failing on the missing places.
    if (!data.bounceStart || !data.bounceTarget) return VelkoLog::Warning(node, "has no start or target for a bounce");
    UsePad(runner);
    runner.character->isCanShift = data.isCanShift;
    GameEventDispatcher::dispatcherEvent(
        this, CharacterBounceEvent(data.bounceTarget->Position(), data.bounceStart->Position(), data.flySpeed,
                                   data.gravity, &runner, recorder));
}

void ObstacleComponent::Ram(CharacterControl& runner) {
    // A runner who is already accelerating gets no second event. Nothing here sets isTriggered, so
    // the obstacle can ram again at a later contact.
    if (runner.character->isAcc) return;
    const TriggerResultData& data = triggerData;
    GameEventDispatcher::dispatcherEvent(
        this, CharacterAccHitEvent(true, &runner, data.accTime, data.accHitDamage, data.accHitMaxSpeed));
    if (const auto boss = PetBossCtrl::Instance()) boss->DoCameraChange();
}

void ObstacleComponent::CarryHero() {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    // Only these moves report their end; on any other the hero would be held for ever.
    if (!hero || !moveComponent || !moveComponent->ChangePointAttribute()) {
        return VelkoLog::Warning(node, "has no path to carry the hero along");
    }
    // The end too: a ride that ends before its first step has gone nowhere.
    startPos = endPos = hero->node->Position();
    hero->character->isAutoMove = true;
    if (hero->playerAnimCtrl) hero->playerAnimCtrl->SetRunSpeed(0);
    if (hero->splineRun) VelkoLog::Log("startdistance ", hero->splineRun->curDistance);
    // The mover lies on this node and is stepped by this component alone.
    moveComponent->SetMoveCallBack([this](Vec3 pos) { OnFollowMove(pos); });
    moveComponent->SetFinishCallBack([this] { OnFollowEnd(); });
    // Last, and only on success: IsCarrying needs it, so the callbacks do nothing until the ride
    // is fully set up, and a refused ride can be tried again at the next contact.
    isTriggered = true;
}

bool ObstacleComponent::IsCarrying() const {
    return triggerResult == TriggerResult::主角跟随 && isTriggered && !isFollowEnd;
}

void ObstacleComponent::OnFollowMove(Vec3 pos) {
    // The mover keeps this callback through later uses of the pooled obstacle, which may not carry anyone.
    if (!IsCarrying()) return;
    PlayerControl::Instance()->node->SetPosition(pos);
    endPos = pos;
}

void ObstacleComponent::OnFollowEnd() {
    if (!IsCarrying()) return;
    // Set first, so that a repeated finish call fails IsCarrying and cannot add the distance
    // twice.
    isFollowEnd = true;
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (const Ref<SplineRun> splineRun = hero->splineRun) {
        const auto log = [&] {
            VelkoLog::Log("start", startPos, "obver", endPos, "distance ", splineRun->curDistance);
        };
        log();
        // The straight line between the ends counts, height included, not the length of the path:
        // from (0, 0, 0) to (30, 0, 40) adds 50 however the mover curved.
        splineRun->AddCurDistance(Distance(startPos, endPos));
        log();
    }
    hero->character->isAutoMove = false;
    // The animator takes a rate, 1 at the hero's start speed, as everywhere else the road's speed reaches it: the
    // piece's speed itself would spin the legs many times too fast.
    const auto streamer = GroundManager::Instance();
    if (streamer && streamer->curGround && hero->playerAnimCtrl) {
        // A piece at speed 20 and a startSpeed of 10 give a rate of 2.
        hero->playerAnimCtrl->SetRunSpeed(streamer->curGround->Speed() / hero->startSpeed);
    }
    hero->characterState->ResetTrackId(node->Position());
}

void ObstacleComponent::OnTriggerEntered(Ref<engine::Collider> other) {
    if (triggerResult != TriggerResult::生成物体 || isTriggered || !other->node->HasTag("Obstacle")) return;
    if (other->node->Layer() == Layers::Index("Trigger")) return;
    StartRoutine(OnCreateObjByObstacle(triggerData.delyTime));
    // Latches at the first touch, not when the delay ends, so a second collider arriving during
    // the wait starts no second spawn.
    FireOnce();
}

void ObstacleComponent::FireOnce() {
    isTriggered = true;
    if (thecollider) thecollider->SetEnabled(false);
}

Routine ObstacleComponent::Spawn(float delay, bool atParentOrigin) {
    // A delay of 0 or less falls straight through without waiting a frame. With 0.05 and frames of
    // 0.02 the remainder goes 0.03, 0.01, -0.01, so the spawn comes after three frames.
    while (delay > 0) {
        delay -= Time::Delta();
        co_await NextFrame();
    }
    if (!triggerData.newPrefab) co_return;
    // Prefab and pose are read after the wait, so a part that has moved meanwhile spawns at its
    // new place.
    spawned = Instantiate(triggerData.newPrefab, ObstacleTrans()->Position(), ObstacleTrans()->Rotation());
    if (triggerData.createPos) spawned->SetParent(triggerData.createPos);
    if (atParentOrigin) spawned->SetLocalPosition({});
}

}  // namespace lumenar
