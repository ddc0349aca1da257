/*
 * Takes a thrown stone through four states: it waits, flies to a spot near the hero, holds there,
 * then flies at his chest. Each step works out its target anew from the hero's position, so the
 * stone keeps up with him as he runs. The collider comes on with the first flight and stays on
 * through the attack, so bullets can still break the stone then. The callback reports a stone that
 * was shot down, not one that hit.
 */
#include "game/bosses/drask/BossDraskStoneCtrl.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/run/flow/Master.h"

namespace lumenar {
namespace {

const Register<BossDraskStoneCtrl> kRegistered;

constexpr Vec3 kHeroChest{0, 2, 0};

}  // namespace

void BossDraskStoneCtrl::Describe(Type<BossDraskStoneCtrl>& type) {
    type.Field("Health", &BossDraskStoneCtrl::Health)
        .Field("speed", &BossDraskStoneCtrl::speed)
        .Field("apCross", &BossDraskStoneCtrl::apCross)
        .Field("exploreEffect", &BossDraskStoneCtrl::exploreEffect)
        .Field("offset", &BossDraskStoneCtrl::offset)
        .Field("idleTime", &BossDraskStoneCtrl::idleTime)
        .Field("stayTime", &BossDraskStoneCtrl::stayTime)
        .Field("moveAniName", &BossDraskStoneCtrl::moveAniName)
        .Field("damage", &BossDraskStoneCtrl::damage)
        .Field("collider", &BossDraskStoneCtrl::collider)
        .Method("OnBulletHurt", &BossDraskStoneCtrl::OnBulletHurt);
}

void BossDraskStoneCtrl::Init(Vec3 spot, std::function<void()> onDestroy) {
    // A zero spot means that none was given, and the component's own `offset` stands.
    if (spot != Vec3::Zero()) offset = spot;
    callBack = std::move(onDestroy);
}

void BossDraskStoneCtrl::OnEnabled() {
    if (const Ref<PlayerControl> hero = PlayerControl::Instance()) playerTrans = hero->node;
    stats = StoneStats::待机;
    animation = GetInChildren<engine::ClipPlayer>();
    // Until its flight starts, the stone shows no cross and its collider is off.
    if (collider) collider->SetEnabled(false);
    ShowCross(false);
    idleTimer = 0;
}

void BossDraskStoneCtrl::Step() {
    // A pause leaves the frame time running here, and a stone must not strike the hero behind the pause panel. One
    // shot down goes only at the end of the frame, and must not strike him before it goes.
    if (!Master::IsGameRun() || !playerTrans || Health <= 0) return;
    switch (stats) {
        case StoneStats::待机:
            idleTimer += Time::Delta();
            if (idleTimer > idleTime) StartFlight();
            break;
        case StoneStats::移动到屏幕:
            if (!FlyTo(FromHero(offset))) break;
            stayTimer = 0;
            stats = StoneStats::相对玩家静止;
            break;
        case StoneStats::相对玩家静止: Hold(); break;
        case StoneStats::攻击玩家:
            if (FlyTo(FromHero(kHeroChest))) HitHero();
            break;
    }
}

void BossDraskStoneCtrl::StartFlight() {
    stats = StoneStats::移动到屏幕;
    if (animation && !moveAniName.empty()) animation->Queue(moveAniName);
    ShowCross(true);
    if (collider) collider->SetEnabled(true);
}

void BossDraskStoneCtrl::Hold() {
    stayTimer += Time::Delta();
    if (stayTimer > stayTime) AttackPlayer(1);
    // Also runs in the step that begins the attack, so the stone keeps its place once more and
    // flies from there in the next step.
    node->SetPosition(FromHero(offset));
}

void BossDraskStoneCtrl::HitHero() {
    GameEventDispatcher::dispatcherEvent(this, CharacterGetHurtEvent(totalDamage, true));
    node->Destroy();
}

Vec3 BossDraskStoneCtrl::FromHero(Vec3 local) const {
    // The offset turns with the hero, so a stone held at his side stays at that side when he
    // turns.
    return playerTrans->Position() + playerTrans->TransformDirection(local);
}

bool BossDraskStoneCtrl::FlyTo(Vec3 target) {
    const float step = speed * Time::Delta();
    // Measured before the move: at a speed of 10 and a frame of 0.02 s the step is 0.2, and a
    // target 0.15 away is reached. One exactly 0.2 away is also landed on, but reported only in
    // the next step that has a frame time above zero.
    const bool arrives = step > Distance(node->Position(), target);
    node->SetPosition(MoveTowards(node->Position(), target, step));
    return arrives;
}

void BossDraskStoneCtrl::ShowCross(bool isShown) {
    if (apCross) apCross->SetActive(isShown);
}

void BossDraskStoneCtrl::AttackPlayer(float num) {
    // Fixed before the flight, since `HitHero` reads it on arrival; `num` multiplies the stone's
    // damage.
    totalDamage = damage * num;
    stats = StoneStats::攻击玩家;
    ShowCross(false);
}

void BossDraskStoneCtrl::OnBulletHurt(float amount) {
    // The node lives on until the end of the frame, so more bullets may land. This keeps the
    // callback and the effect to one for each stone.
    if (Health <= 0) return;
    Health -= amount;
    if (Health > 0) return;
    if (callBack) callBack();
    if (exploreEffect) Instantiate(exploreEffect, node->Position(), node->Rotation());
    node->Destroy();
}

}  // namespace lumenar
