/*
 * Scatters pooled drops around a point and carries each one to the hero. DoDropItem places the
 * drops and hands each a random delay and bounce length; from there FixedStep runs a state machine
 * that waits, bounces and flies. In flight, the target and the arc's centre are worked out anew at
 * each step, because the hero keeps moving. Arrival plays the effects and gives the node up.
 */
#include "game/obstacles/pickups/DropItems.h"

#include "core/log/VelkoLog.h"
#include "game/hero/control/PlayerControl.h"
#include "game/obstacles/pickups/SpawnBase.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/pool/SpawnManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {

namespace {

const Register<DropItems, DropItemFlyToPlayer> kRegistered;

constexpr float kBounceArrival = 0.2f;
constexpr float kFlightArrival = 0.5f;
/// How far the arc's centre lies beside the middle of the way.
constexpr float kArcDepth = 10;

}  // namespace

void DropItems::Describe(Type<DropItems>& type) {
    type.Field("itemType", &DropItems::itemType)
        .Field("itemId", &DropItems::itemId)
        .Field("specialitemId", &DropItems::specialitemId)
        .Field("dropItemPrefab", &DropItems::dropItemPrefab)
        .Field("dropNumLow", &DropItems::dropNumLow)
        .Field("dropNumHigh", &DropItems::dropNumHigh)
        .Field("bounceDis", &DropItems::bounceDis);
}

void DropItems::DoDropItem(Vec3 dropPos) {
    // Checking the template once up front covers the component that the loop fetches from each
    // copy.
    if (!dropItemPrefab || !dropItemPrefab->Get<DropItemFlyToPlayer>())
        return VelkoLog::Error("No drop is set on", node);

    // With the defaults 3 and 7 this makes 3 to 6 drops.
    for (int left = Random::Int(dropNumLow, dropNumHigh); left > 0; --left) {
        const Ref<Node> drop = SpawnManager::Instance()->GetSpawnObjectByPrefab(dropItemPrefab);
        drop->SetActive(true);
        // The position must be set before Init, which measures the bounce target from it.
        drop->SetPosition(dropPos);
        drop->SetRotation(dropItemPrefab->Rotation());
        const float delay = Random::Float();
        const float length = Random::Float(1, bounceDis);
        drop->Get<DropItemFlyToPlayer>()->Init(delay, length, itemType != ItemType::普通物品, getItemId());
    }
}

void DropItemFlyToPlayer::Describe(Type<DropItemFlyToPlayer>& type) {
    type.Field("getEffect", &DropItemFlyToPlayer::getEffect)
        .Field("flySpeed", &DropItemFlyToPlayer::flySpeed)
        .Field("flyAcc", &DropItemFlyToPlayer::flyAcc)
        .Field("Angle", &DropItemFlyToPlayer::Angle);
}

void DropItemFlyToPlayer::OnCreated() {
    ShowModel(false);
    // Init and the flight both use playerTrans, so the hero has to exist before a drop is created.
    if (const Ref<PlayerControl> hero = PlayerControl::Instance()) playerTrans = hero->node;
}

void DropItemFlyToPlayer::Init(float delayTime, float bounceLength, bool isSpecial, int id) {
    this->isSpecial = isSpecial;
    itemId = id;
    DelayTime = delayTime;
    // A pooled drop still holds the values of its last trip, so timer, speed and state all start
    // over here.
    timer = 0;
    flyForce = flySpeed;
    state = State::等待;
    ShowModel(false);

    // The direction is in the hero's frame. Its y and z are always positive, so a drop rises and
    // goes forward while x picks the side. Normalizing it makes bounceLength the true distance.
    const Vec3 direction{Random::Float(-1, 1), Random::Float(0.1f, 1), Random::Float(0.2f, 0.6f)};
    left = direction.x < 0;
    bounceTarget = node->Position() + playerTrans->TransformDirection(direction.Normalized()) * bounceLength;
}

void DropItemFlyToPlayer::ShowModel(bool isShown) {
    for (const Ref<Node>& child : node->Children()) child->SetActive(isShown);
}

Vec3 DropItemFlyToPlayer::HeroTarget() const {
    return playerTrans->Position() + playerTrans->TransformDirection({0, 1.5f, 0.5f});
}

void DropItemFlyToPlayer::FixedStep() {
    switch (state) {
        case State::无:
            return;
        case State::等待:
            return WaitUnseen();
        case State::蹦出来:
            return BounceOut();
        case State::飞向玩家:
            return Fly();
    }
}

void DropItemFlyToPlayer::WaitUnseen() {
    timer += Time::Delta();
    // The timer is cleared on leaving because the bounce uses it as its own age.
    if (timer <= DelayTime) return;
    timer = 0;
    state = State::蹦出来;
    ShowModel(true);
}

void DropItemFlyToPlayer::BounceOut() {
    // The age is the length of the step, so the bounce gathers pace.
    timer += Time::Delta();
    // With steps of 0.02 s the moves are 0.02, 0.04, 0.06 and so on, which makes 1.1 units after
    // ten steps.
    node->SetPosition(MoveTowards(node->Position(), bounceTarget, timer));
    if (Distance(node->Position(), bounceTarget) >= kBounceArrival) return;
    state = State::飞向玩家;
    // From here on bounceTarget means the point at the hero, no longer the end of the bounce.
    bounceTarget = HeroTarget();
}

void DropItemFlyToPlayer::Fly() {
    // The wait compared against DelayTime without changing it, so the same amount is left to count
    // down here: a drop that waited 0.4 s hovers for about 0.4 s.
    if (DelayTime > 0) {
        DelayTime -= Time::Delta();
        return;
    }
    // Taken before the speed grows. With the defaults and steps of 0.02 s, the first fraction is
    // 0.02 and each later one is 0.0004 larger.
    const float fraction = Time::Delta() * flyForce;
    flyForce += flyAcc * Time::Delta();
    // Measured against the target of the step before, so it must precede UpdateBouceTarget, which
    // overwrites that target. The drop still makes this step's move before it ends.
    const bool hasArrived = Distance(node->Position(), bounceTarget) < kFlightArrival;
    UpdateBouceTarget();
    DoBounceMove(fraction);
    if (hasArrived) MoveEnd();
}

void DropItemFlyToPlayer::UpdateBouceTarget() {
    bounceTarget = HeroTarget();
    const Vec3 away = (node->Position() - bounceTarget).Normalized();
    const Vec3 down = -playerTrans->Up();
    // Rounding can push the dot product of two unit vectors slightly past 1, where asin would give
    // NaN; the clamp prevents that.
    const float slope = std::asin(Clamp(Dot(down, away), -1, 1)) * engine::kRadToDeg;
    const Vec3 square = Quat::AngleAxis(slope < 0 ? -slope : slope - 90, Cross(down, away)) * down;
    // Turning about the line between target and drop tilts the arc. The sign follows the side of
    // the bounce, so drops on the left and right curve in opposite ways, and an Angle of 0 gives
    // no tilt.
    const Vec3 tilted = Quat::AngleAxis(left ? Angle : -Angle, away) * square;
    bounceCenter = (bounceTarget + node->Position()) / 2 + tilted.Normalized() * kArcDepth;
}

void DropItemFlyToPlayer::DoBounceMove(float fraction) {
    // Both ends are taken relative to the centre, so the slerp swings the drop around it instead
    // of cutting straight across. A fraction of 0 would leave it in place and 1 would put it on
    // the target.
    node->SetPosition(bounceCenter + Slerp(node->Position() - bounceCenter, bounceTarget - bounceCenter, fraction));
}

void DropItemFlyToPlayer::MoveEnd() {
    // Arrives once: a special drop lingers until the end of the frame, and would arrive again at every step.
    state = State::无;
    if (!QualityManager::isLow) ShowBriefEffect(getEffect, node->Position(), Quat::Identity());
    // Special drops leave here, without the coin sound, the collect animation or a return to the
    // pool.
    if (isSpecial) return node->Destroy();

    MusicManager::PlayCoin();
    if (NXUIInterface::instance) NXUIInterface::instance->ShowCollectCoinAni(itemId);
    SpawnManager::Instance()->AddObjectToPool(node);
}

void DropItemFlyToPlayer::DrawEditorGuides(EditorView& view) {
    // Outside the flight, bounceCenter holds no arc of the current trip.
    if (state != State::飞向玩家) return;
    view.DrawLine({}, node->Position(), bounceTarget, Color::White());
    view.DrawLine({}, node->Position(), bounceCenter, Color::White());
    view.DrawLine({}, bounceTarget, bounceCenter, Color::White());
}

}  // namespace lumenar
