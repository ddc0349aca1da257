/*
 * Keeps a runner at a chosen lead over the hero by correcting its speed each frame instead of
 * placing it. AdvanceLead reads the wanted lead from a curve over time, and UpdateMove turns the
 * error into a speed and moves the state. The companion variant adds an extra lead that eases
 * towards a target set by events, and it hurts the hero on collision.
 */
#include "game/hero/control/CommonMoveCtrl.h"

#include "engine/physics/CharacterController.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/run/flow/Master.h"

namespace lumenar {

namespace {

const Register<CommonMoveCtrl, FollowNPCControl> kRegistered;

constexpr float kCollisionDamage = 10;

}  // namespace

void CommonMoveCtrl::Describe(Type<CommonMoveCtrl>& type) {
    type.Field("distanceCurve", &CommonMoveCtrl::distanceCurve)
        .Field("normalDistance", &CommonMoveCtrl::normalDistance)
        .Field("adjustSpeed", &CommonMoveCtrl::adjustSpeed)
        .Field("speed", &CommonMoveCtrl::speed);
}

void CommonMoveCtrl::Init() {
    CharacterControl::Init();
    if (const auto hero = PlayerControl::Instance()) playerTrans = hero->node;
    // Init also runs on enabling, so the lead curve starts again from its beginning.
    disTime = 0;
}

void CommonMoveCtrl::UpdateLate() {
    if (Master::IsHeroMoving() && characterState) characterState->UpdateLate();
}

void CommonMoveCtrl::OnUpdate() {
    if (AdvanceLead()) UpdateMove(normalDistance, 1);
}

bool CommonMoveCtrl::AdvanceLead() {
    if (!Master::IsGameRun() || adjustSpeed <= 0) return false;
    // Time counts only while the game runs, so an interruption resumes the curve where it stopped.
    disTime += Time::Delta();
    normalDistance = distanceCurve.Evaluate(disTime);
    return true;
}

void CommonMoveCtrl::UpdateMove(float distance, float multi) {
    if (!characterState) return;
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    // With a lead of 25, a wanted 20 and both factors 1, the excess is 5. A hero speed of 30 then
    // gives 25, and the runner falls back. If the two face opposite ways it gives 35, because
    // running faster towards the hero is what shortens the lead.
    const float excess = (AxesDistance(playerTrans, trans) - distance) * adjustSpeed * multi;
    const bool runsHisWay = character->isReverse == hero->character->isReverse;
    currentSpeed = hero->currentSpeed + (runsHisWay ? -excess : excess);
    characterState->speed = currentSpeed;
    characterState->Move();
}

// Only the part along the hero's facing counts: 20 ahead and 3 to the side is 20, and behind him
// is negative.
float CommonMoveCtrl::AxesDistance(Ref<Node> player, Ref<Node> self) {
    return Dot(self->Position() - player->Position(), player->Forward());
}

void FollowNPCControl::Describe(Type<FollowNPCControl>& type) {
    type.Field("accDistance", &FollowNPCControl::accDistance)
        .Field("distanceChangeSpeed", &FollowNPCControl::distanceChangeSpeed);
}

void FollowNPCControl::Init() {
    CommonMoveCtrl::Init();
    GameEventDispatcher::addListener(DecreaseNPCDistanceEvent::Name, {this, &FollowNPCControl::OnDecreaseNPCDistanceEvent});
    GameEventDispatcher::addListener(CharacterAccEvent::Name, {this, &FollowNPCControl::OnCharacterAcc});
}

void FollowNPCControl::OnDestroyed() {
    GameEventDispatcher::removeListener(DecreaseNPCDistanceEvent::Name, {this, &FollowNPCControl::OnDecreaseNPCDistanceEvent});
    GameEventDispatcher::removeListener(CharacterAccEvent::Name, {this, &FollowNPCControl::OnCharacterAcc});
}

void FollowNPCControl::OnUpdate() {
    if (!AdvanceLead()) return;
    // Closes a share of the gap each frame: at 0.02 s and a rate of 0.5 that is 1%, so the lead
    // slows as it nears the target.
    curDistance = Lerp(curDistance, targetDistance, Time::Delta() * distanceChangeSpeed);
    UpdateMove(curDistance + normalDistance, 1);
}

void FollowNPCControl::OnCharacterAcc(const CharacterAccEvent& event) {
    // This replaces the target, including whatever distance events had added to it.
    if (event.characterCtrl && event.characterCtrl->IsPlayer()) targetDistance = event.isAcc ? accDistance : 0;
}

void FollowNPCControl::OnDecreaseNPCDistanceEvent(const DecreaseNPCDistanceEvent& event) {
    targetDistance += event.descreaseDis;
}

void FollowNPCControl::OnControllerHit(const engine::ControllerHit& hit) {
    if (!hit.collider->node->HasTag("Player")) return;
    GameEventDispatcher::dispatcherEvent(this, CharacterGetHurtEvent(kCollisionDamage, true));
}

}  // namespace lumenar
