/*
 * Turns events of a hero's clips into actions and bends his left hand towards a given pose. The
 * receiver forwards battle events to the attack controller if there is one, while the hand's pose
 * is stored first and handed to the animator on each IK pass.
 */
#include "game/hero/models/HeroAnimation.h"

#include "engine/animation/Animator.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/run/flow/QualityManager.h"

namespace lumenar {
namespace {

const Register<PlayerAnimationEventReceiver, PlayerIKController> kRegistered;

constexpr float kHandWeight = 0.5f;

}  // namespace

void PlayerAnimationEventReceiver::Describe(Type<PlayerAnimationEventReceiver>& type) {
    type.Method("HideCloak", &PlayerAnimationEventReceiver::HideCloak)
        .Method("StartBattle", &PlayerAnimationEventReceiver::StartBattle)
        .Method("ShowSummonButton", &PlayerAnimationEventReceiver::ShowSummonButton)
        .Method("CreateBeatParticle", &PlayerAnimationEventReceiver::CreateBeatParticle);
}

void PlayerAnimationEventReceiver::HideCloak() {
    // The cloak is destroyed rather than hidden, so it cannot be switched on again later. A model
    // without one is left as it is.
    if (const Ref<Node> cloak = node->FindChild("pifeng")) cloak->Destroy();
}

void PlayerAnimationEventReceiver::StartBattle() {
    if (const auto attack = PlayerAttackCtrl::Instance()) attack->StartSingleManBattle();
}

void PlayerAnimationEventReceiver::CreateBeatParticle() {
    // The effect is left out at low quality; the battle itself does not depend on it.
    if (const auto attack = PlayerAttackCtrl::Instance(); attack && !QualityManager::isLow) attack->CreateBeatParticle();
}

void PlayerIKController::Describe(Type<PlayerIKController>& type) {
    type.Field("ikActive", &PlayerIKController::ikActive)
        .Field("leftHandTargetPostion", &PlayerIKController::leftHandTargetPostion)
        .Field("leftHandTargetRotation", &PlayerIKController::leftHandTargetRotation)
        .Method("OnIkPass", &PlayerIKController::OnIkPass);
}

void PlayerIKController::OnCreated() { animator = Get<engine::Animator>(); }

void PlayerIKController::SetIKState(Vec3 pos, Quat rot) {
    ikActive = true;
    leftHandTargetPostion = pos;
    leftHandTargetRotation = rot;
}

void PlayerIKController::OnIkPass() {
    // The weight is written on inactive passes too: CloseIK merely clears the flag, and it is this
    // 0 that lets go of the hand.
    const float weight = ikActive ? kHandWeight : 0;
    if (animator) animator->leftHand = {leftHandTargetPostion, leftHandTargetRotation, weight, weight};
}

}  // namespace lumenar
