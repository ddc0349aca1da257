/*
 * Computes a launch speed for an arc to a point and then moves the node along it frame by frame.
 * MoveTo fixes the level direction, the flight time and the launch speed, and Step calls Bounce
 * until that time is up.
 */
#include "game/obstacles/motion/MoveToTarget.h"

#include "core/log/VelkoLog.h"
#include "engine/physics/Collider.h"

namespace lumenar {
namespace {

const Register<MoveToTarget> kRegistered;

constexpr float kLeastSpeed = 5;

}  // namespace

void MoveToTarget::Describe(Type<MoveToTarget>& type) {
    type.Field("gravity", &MoveToTarget::gravity)
        .Field("speed", &MoveToTarget::speed)
        .Field("destroyTime", &MoveToTarget::destroyTime)
        .Method("MoveTo", &MoveToTarget::MoveTo);
}

void MoveToTarget::MoveTo(Vec3 position) {
    target = position;
    bounceDiretion = (target - node->Position()).WithY(0).Normalized();
    isMove = true;
    // Has to run before SetTouchable below, because it also sets `moveTime`.
    bounceSpeedY = GetBounceSpeedY(node->Position(), target, speed, gravity);
    VelkoLog::Log("bounceSpeedY:", bounceSpeedY);
    // With no way to go it never lands, and so must stay within reach.
    SetTouchable(speed > kLeastSpeed && moveTime == 0);
    node->Destroy(destroyTime);
}

float MoveToTarget::GetBounceSpeedY(Vec3 start, Vec3 goal, float levelSpeed, float fall) {
    if (levelSpeed <= kLeastSpeed) return 0;
    moveTime = (goal - start).WithY(0).Length() / levelSpeed;
    // Solves rise = v * t - fall * t * t / 2 for v. A goal 100 away on the level and 10 higher, at
    // speed 50 and fall 120, takes 2 seconds and needs 10 / 2 + 2 * 120 / 2 = 125.
    return moveTime > 0 ? (goal.y - start.y) / moveTime + moveTime * fall / 2 : 0;
}

void MoveToTarget::Step() {
    if (!isMove || time >= moveTime) return;
    time += Time::Delta();
    Bounce();
    if (time >= moveTime) SetTouchable(true);
}

void MoveToTarget::Bounce() {
    bounceSpeedY -= gravity * Time::Delta();
    const Vec3 step = (bounceDiretion * speed + Vec3::Up() * bounceSpeedY) * Time::Delta();
    // A step longer than the way left would overshoot, so the node is put exactly on the target
    // instead.
    if ((target - node->Position()).SqrLength() >= step.SqrLength()) return node->Translate(step, Space::World);
    node->SetPosition(target);
    SetTouchable(true);
}

void MoveToTarget::SetTouchable(bool isTouchable) {
    if (const auto collider = Get<engine::Collider>()) collider->SetEnabled(isTouchable);
}

}  // namespace lumenar
