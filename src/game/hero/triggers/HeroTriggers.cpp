/*
 * Turns the hero's passage through volumes on the road into swipes, obstacle movement, changes of
 * the time scale, death and dispatched events, and also sets up a tunnel scene. Most handlers
 * filter by the hero's tag; the single-use ones then set a flag or switch off their collider,
 * which enabling them undoes. DeadTrigger's guard lies on the character instead, so all such
 * triggers share it.
 */
#include "game/hero/triggers/HeroTriggers.h"

#include "core/blackboard/GameDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/hero/camera/CameraEffects.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "systems/roles/RoleManager.h"

namespace lumenar {

namespace {

const Register<RoadChangeTrigger, ActiveTrigger, StartFalloff, DeadTrigger, DecreaseNPCDistance, GrowupTest, ThroughSpaceTimeTunnel> kRegistered;

bool HasHeroTag(const engine::Collider& collider) { return collider.node->HasTag("Player"); }

}  // namespace

// Tag and name must both match: RoadChangeTrigger keeps no flag, so a second tagged collider of
// the hero would repeat the swipe.
bool IsHeroBody(const engine::Collider& collider) { return HasHeroTag(collider) && collider.node->Name() == "Player"; }

void RoadChangeTrigger::Describe(Type<RoadChangeTrigger>& type) {
    type.Field("swipeDir", &RoadChangeTrigger::swipeDir);
}

void RoadChangeTrigger::OnTriggerEntered(Ref<engine::Collider> other) {
    if (IsHeroBody(*other)) PlayerControl::Instance()->HandleSwipe(swipeDir);
}

void ActiveTrigger::OnEnabled() {
    // Arms the volume again after OnTriggerEntered has switched it off.
    if (const auto volume = Get<engine::Collider>()) volume->SetEnabled(true);
}

void ActiveTrigger::OnTriggerEntered(Ref<engine::Collider> other) {
    if (!HasHeroTag(*other)) return;
    Get<engine::Collider>()->SetEnabled(false);
    const Ref<Node> moving = node->Parent();
    if (const auto mover = moving ? moving->Get<ObstacleMoveComponent>() : nullptr) mover->EnableActive();
}

void StartFalloff::Describe(Type<StartFalloff>& type) {
    type.Field("isFalloff", &StartFalloff::isFalloff).Field("speed", &StartFalloff::speed);
}

void StartFalloff::OnTriggerEntered(Ref<engine::Collider>) {
    if (isFalloff) {
        // Two at once would take the time scale to 0, where their waits never end.
        if (!slowing.IsRunning()) slowing = StartRoutine(SlowTime());
        return;
    }
    Time::SetScale(1);
    if (CameraEffects::Instance) CameraEffects::Instance->StopSpeedEffect();
}

Routine StartFalloff::SlowTime() {
    upTime = 0;
    while (upTime < 1) {
        upTime += 0.05f;
        Time::SetScale(Time::Scale() - 0.025f);
        co_await Seconds(0.01f);
    }
    co_await Seconds(0.3f);
    upTime = 0;
    while (upTime < 1) {
        upTime += 0.02f;
        Time::SetScale(Time::Scale() + 0.05f);
        co_await Seconds(0.015f);
    }
}

void DeadTrigger::Describe(Type<DeadTrigger>& type) {
    type.Field("rescurrectPoint", &DeadTrigger::rescurrectPoint);
}

void DeadTrigger::OnTriggerEntered(Ref<engine::Collider> other) {
    if (!HasHeroTag(*other)) return;
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    // The first trigger wins: while the flag is set, later ones neither move the revival place nor
    // announce a second death.
    if (std::exchange(hero->character->isDieByTrigger, true)) return;

    if (rescurrectPoint) {
        // Hands over the trigger itself. GetResurrectPosition reads rescurrectPoint unchecked, so
        // the point must be set in this branch.
        hero->SetResurrectDistance(Ref<DeadTrigger>(this));
    } else if (const Ref<Ground> piece = GroundManager::Instance()->curGround) {
        hero->SetResurrectDistance(piece->StartPoint());
    }
    // The revival place is stored and the death marked before the event goes out, so its listeners
    // find both ready.
    hero->character->healthy->isDie = true;
    if (NXUIInterface::instance) NXUIInterface::instance->OnPlayerHurt(0);
    GameEventDispatcher::dispatcherEvent(hero, CharacterDieEvent());
}

void OneShotHeroTrigger::OnTriggerEntered(Ref<engine::Collider> other) {
    // The tag is tested first, so another collider does not use up the single shot, and the flag
    // is set before Fire runs.
    if (HasHeroTag(*other) && !std::exchange(isTriggered, true)) Fire();
}

void DecreaseNPCDistance::Describe(Type<DecreaseNPCDistance>& type) {
    type.Field("distance", &DecreaseNPCDistance::distance);
}

void DecreaseNPCDistance::OnTriggerEntered(Ref<engine::Collider> other) {
    if (!HasHeroTag(*other) || std::exchange(isTrigger, true)) return;
    GameEventDispatcher::dispatcherEvent(PlayerControl::Instance(), DecreaseNPCDistanceEvent(distance));
}

void GrowupTest::Describe(Type<GrowupTest>& type) {
    type.Field("duration", &GrowupTest::duration);
}

void GrowupTest::Fire() { GameEventDispatcher::dispatcherEvent(this, CharacterGrowUpEvent(duration)); }

void ThroughSpaceTimeTunnel::Describe(Type<ThroughSpaceTimeTunnel>& type) {
    type.Field("roleContainer", &ThroughSpaceTimeTunnel::roleContainer)
        .Field("lifeTime", &ThroughSpaceTimeTunnel::lifeTime);
}

void ThroughSpaceTimeTunnel::OnEnabled() {
    if (const Ref<Node> model = RoleManager::instance().getRoleModel(GameDataManager::getCurrentRoleId())) {
        animator = model->GetInChildren<engine::Animator>();
        if (animator) animator->SetTrigger("ThroughTunnelTrigger");
        model->SetParent(roleContainer);
        // Cleared after the change of parent, so that the model sits at the container's origin and
        // takes its orientation.
        model->SetLocalPosition({});
        model->SetLocalRotation({});
    }
    node->Destroy(lifeTime);
}

}  // namespace lumenar
