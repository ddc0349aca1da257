// The flights made for monsters: parabola, zigzag, split, rise, level curve and arc.

#include "engine/physics/Collider.h"
#include "game/hero/control/PlayerControl.h"
#include "game/monsters/bullets/Bullet.h"

namespace lumenar {
namespace {

// Pulls only a flight without a start-up speed or a flight time; the others get a g worked out to
// fit them.
constexpr float kGravity = -10;
constexpr float kDartReach = 1;
constexpr float kRiseTurnRate = 3;
constexpr float kArcReach = 0.1f;
constexpr float kArcBend = 20;

}  // namespace

// Solves rise = v * t + g * t * t / 2 for g, so that a bullet leaving at paraMoveStartUpSpeed is
// at the target's height after curvetime. With rise 0, speed 5 and time 2, g = 2 * (0 - 10) / 4 =
// -5, and Launch then finds an upward speed of 0 + 0.5 * 5 * 2 = 5 again.
void Bullet::InitParaCurveMove() {
    const float rise = targetPos.y - node->Position().y;
    // A flight of no time would divide by zero; it falls under plain gravity and lands at once.
    const bool isThrown = paraMoveStartUpSpeed != 0 && curvetime > 0;
    g = isThrown ? 2 * (rise - paraMoveStartUpSpeed * curvetime) / (curvetime * curvetime) : kGravity;
    Launch();
}

// Needs g set beforehand. The mean speed to the target, less half of what g adds over the flight,
// is the speed to start with. Without a flight time speedV keeps its old value.
void Bullet::Launch() {
    ctimer = 0;
    if (curvetime > 0) speedV = (targetPos - node->Position()) / curvetime - Vec3::Up() * (0.5f * g * curvetime);
}

void Bullet::ParacurveMove() {
    ctimer += deltaTime;
    node->Translate((speedV + Vec3::Up() * (g * ctimer)) * deltaTime, Space::World);
    if (isLocal) KeepPaceWithHero();
    // The clock ends the flight, not the distance to targetPos, so a curvetime of 0 lands on the
    // first step.
    if (ctimer < curvetime) return;
    HurtHero();
    Explode();
}

// Lays waypoints in turn on either side of the straight line, shifted along the world's x. With
// MaxTargetNum 4 they lie at 1/4, 2/4 and 3/4 of the way, shifted by plus, minus and plus
// dartFlyOffset, and the target itself comes last. The list thus always holds a point, even with
// MaxTargetNum 0.
void Bullet::InitDart() {
    const Vec3 start = node->Position();
    dartTargetPoses.clear();
    for (int i = 1; i < MaxTargetNum; ++i) {
        const Vec3 onLine = Lerp(start, targetPos, static_cast<float>(i) / static_cast<float>(MaxTargetNum));
        dartTargetPoses.push_back(onLine + Vec3::Right() * (i % 2 == 1 ? dartFlyOffset : -dartFlyOffset));
    }
    dartTargetPoses.push_back(targetPos);
    dartTargetIndex = 0;
    moveDirect = (dartTargetPoses.front() - start).Normalized();
    // Fetched before SetDartWait, which switches it.
    spCollider = Get<engine::SphereCollider>();
    SetDartWait(false);
}

void Bullet::SetDartWait(bool isWaiting) {
    isDartWait = isWaiting;
    dartTimer = 0;
    if (spCollider) spCollider->SetEnabled(isWaiting);
    if (weakPointObj) weakPointObj->SetActive(isWaiting);
}

void Bullet::DartMove() {
    // Tested before the wait, so the pause begun at the last waypoint, which is the target, ends
    // on the next step with the hit.
    if (Distance(node->Position(), targetPos) < kDartReach) {
        HurtHero();
        return node->Destroy();
    }
    if (isDartWait) {
        dartTimer += Time::Delta();
        if (dartTimer > DartWaitTime) SetDartWait(false);
        return;
    }
    // Prepared by InitLocal it has no waypoints. A long frame must not carry it past one either.
    const Vec3 waypoint = dartTargetIndex < dartTargetPoses.size() ? dartTargetPoses[dartTargetIndex] : targetPos;
    node->SetPosition(MoveTowards(node->Position(), waypoint, speed * Time::Delta()));
    if (Distance(node->Position(), waypoint) >= kDartReach) return;
    SetDartWait(true);
    ++dartTargetIndex;
}

void Bullet::SplitMove() {
    node->Translate(moveDirect * (speed * Time::Delta()), Space::World);
    if (Distance(node->Position(), targetPos) > splitDistance) return;
    // The shorter list decides: three templates and two places give two children.
    for (std::size_t i = 0; i < std::min(splitObjs.size(), splitPoses.size()); ++i) {
        if (!splitObjs[i] || !splitPoses[i]) continue;
        const Ref<Bullet> child = Instantiate(splitObjs[i])->Get<Bullet>();
        child->node->SetPosition(splitPoses[i]->Position());
        child->type = BulletType::直线;
        child->owner = BulletOwner::怪物;
        child->startWaitTime = splitWaitTime;
        child->Init(targetPos, 0, nullptr);
    }
    node->Destroy();
}

void Bullet::GoHightMove() {
    const float time = Time::Delta();
    if (Timer < FlyYMaxTime) {
        // The step is the difference of -g * t * t / 2 between two moments, so the height doesn't
        // depend on the frame rate. A negative g lifts it: with -10 it is 5 up after one second.
        node->Translate(Vec3::Up() * (-0.5f * g * time * (2 * Timer + time)));
        Timer += time;
    } else if (needRot && Timer <= FlyYMaxTime + FlyWaitTime) {
        Timer += time;
        node->SetRotation(Slerp(node->Rotation(), Quat::LookRotation(targetPos - node->Position()), kRiseTurnRate * time));
    } else {
        // From here it is a straight flight, prepared anew by Init. Without needRot this follows
        // the rise at once, with no turning.
        Timer = 0;
        type = BulletType::直线;
        Init(targetPos, 0, nullptr);
    }
}

// Turns secondMoveDir from a direction into a sideways speed that starts at zero, and keeps the
// direction in the acceleration. With speed 10, range 20 and secondDirDistance 3 the flight takes
// 2 seconds, the acceleration is 2 * 3 * 0.25 = 1.5, and the shift at the end is 0.5 * 1.5 * 4 =
// 3.
void Bullet::InitHorizontalCurve() {
    const float flightsPerSecond = range > 0 ? speed / range : 0;
    secondMoveDirAdd = std::exchange(secondMoveDir, {}) * (2 * secondDirDistance * flightsPerSecond * flightsPerSecond);
}

void Bullet::HorizontalCurveMove() {
    if (Travel()) {
        if (secondMoveDir == Vec3::Zero()) HurtHero();
        node->Destroy();
    }
    secondMoveDir += secondMoveDirAdd * deltaTime;
    const Vec3 velocity = moveDirect * speed + secondMoveDir;
    node->SetForward(velocity);
    node->Translate(velocity * deltaTime, Space::World);
}

void Bullet::InitBounce() {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    const Vec3 down = hero ? -hero->node->Up() : Vec3::Down();
    const Vec3 start = node->Position();
    const Vec3 middle = (start + targetPos) / 2;
    const Vec3 back = (start - targetPos).Normalized();

    // Rounding can carry the dot product just past 1, where asin gives no number; hence the clamp.
    const float slope = std::asin(Clamp(Dot(down, back), -1, 1)) * engine::kRadToDeg;
    const Vec3 tilted = Quat::AngleAxis(slope >= 0 ? slope - 90 : -slope, Cross(down, back)) * down;
    const float lean = Random::Float(curveAngleRange.x, curveAngleRange.y);
    const Vec3 towardsCenter = (Quat::AngleAxis(lean, back) * tilted).Normalized();

    const Vec3 half = middle - start;
    // Where towardsCenter is square to the line of flight the dot product is 0: a flight 20 long
    // has a half of 10, and its centre lies (100 - 20) / 20 = 4 from the middle. A divisor of 0
    // puts the centre in the middle.
    const float divisor = kArcBend - 2 * Dot(towardsCenter, half);
    bounceCenter = middle + towardsCenter * (divisor != 0 ? (half.SqrLength() - kArcBend) / divisor : 0);
    bounceStart = start - bounceCenter;
    bounceEnd = targetPos - bounceCenter;
    ctimer = 0;
}

void Bullet::DoBounceMove() {
    // Here speed is a share of the arc per second, not a distance: 0.5 takes two seconds, however
    // long the arc.
    ctimer += deltaTime * speed;
    node->SetPosition(bounceCenter + Slerp(bounceStart, bounceEnd, ctimer));
    // The end of the arc counts as the target too: with a far centre, rounding can leave the end short of it.
    if (ctimer < 1 && Distance(node->Position(), targetPos) >= kArcReach) return;
    HurtHero();
    Explode();
}

}  // namespace lumenar
