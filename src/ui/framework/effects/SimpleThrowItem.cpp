/*
 * Simulates a throw with bounces in the node's local coordinates, one fixed step at a time.
 * ResetAni sets the launch speed and the counters and enters Moving; playAni gets there through
 * Throw, after the delay. While moving, each FixedStep either flies or bounces, until the bounces
 * run out or the node falls too far. Resting then counts down the stay time, after which the event
 * and the callback run and the phase is Idle.
 */
#include "ui/framework/effects/SimpleThrowItem.h"

#include "engine/render/Screen.h"

namespace lumenar {
namespace {

const Register<SimpleThrowItem> kRegistered;

constexpr float kWeakestBounce = 1;

}  // namespace

void SimpleThrowItem::Describe(Type<SimpleThrowItem>& type) {
    type.Field("Power", &SimpleThrowItem::Power)
        .Field("ThrowDic", &SimpleThrowItem::ThrowDic)
        .Field("Angle", &SimpleThrowItem::Angle)
        .Field("AngleOffset", &SimpleThrowItem::AngleOffset)
        .Field("Gravity", &SimpleThrowItem::Gravity)
        .Field("FromPos", &SimpleThrowItem::FromPos)
        .Field("FloorPos", &SimpleThrowItem::FloorPos)
        .Field("Damping", &SimpleThrowItem::Damping)
        .Field("BounceCount", &SimpleThrowItem::BounceCount)
        .Field("StayTime", &SimpleThrowItem::StayTime)
        .Field("IsAuto", &SimpleThrowItem::IsAuto)
        .Field("DelayTime", &SimpleThrowItem::DelayTime)
        .Field("finishEvent", &SimpleThrowItem::finishEvent)
        .Method("playAni", &SimpleThrowItem::playAni)
        .Method("onBounceAniEnd", &SimpleThrowItem::onBounceAniEnd);
}

void SimpleThrowItem::OnEnabled() {
    if (IsAuto) playAni();
}

Routine SimpleThrowItem::Throw() {
    co_await Seconds(DelayTime);
    bool toLeft = false;
    switch (ThrowDic) {
        case ThrowDirection::向左抛出: toLeft = true; break;
        case ThrowDirection::向右抛出: toLeft = false; break;
        case ThrowDirection::左右随机: toLeft = Random::Int(0, 100) < 50; break;
        default: co_return;
    }
    ResetAni(toLeft, {});
}

void SimpleThrowItem::ResetAni(bool toLeft, CallBack_Void callback) {
    phase = Phase::Moving;
    aniEndCallback = std::move(callback);
    tempStayTime = StayTime;
    tempCount = BounceCount;
    node->SetLocalRotation({});
    node->SetLocalPosition(FromPos);
    // The sign of the lean picks the side. With Power 10 and a lean of 15 degrees, the launch
    // speed is about 2.6 across and 9.7 up.
    const float lean = Angle + Random::Float(-AngleOffset, AngleOffset);
    tempAngle = Quat::Euler(0, 0, toLeft ? lean : -lean);
    MoveSpeed = tempAngle * Vec3::Up() * Power;
    dTime = 0;
}

void SimpleThrowItem::FixedStep() {
    if (phase == Phase::Moving) {
        // Also true at once when BounceCount is 0: the widget then rests at its starting place
        // without flying.
        if (tempCount < 1) {
            phase = Phase::Resting;
        } else {
            // `changeFlag` keeps a widget that is still under the floor line after a bounce from
            // bouncing again on the next step.
            node->LocalPosition().y <= FloorPos.y && !changeFlag ? Bounce() : Fly();
        }
    }
    // The countdown sits behind the phase test, so time is taken off only while resting.
    if (phase != Phase::Resting || (tempStayTime -= Time::Delta()) > 0) return;
    // The phase is set and the callback taken out before the event runs, so a handler can start a
    // new throw without having its state overwritten here.
    phase = Phase::Idle;
    const CallBack_Void callback = std::exchange(aniEndCallback, {});
    finishEvent.Invoke();
    if (callback) callback();
}

void SimpleThrowItem::Bounce() {
    // Rebuilds the speed along the original lean from the speed gained by falling: at -20 with a
    // damping of 0.6 it leaves at 8.
    MoveSpeed = tempAngle * Vec3::Up() * (-fallSpeed * (1 - Damping));
    dTime = 0;
    changeFlag = true;
    // A bounce too weak to see drops the count to 0, which ends the movement on the next step.
    tempCount = MoveSpeed.y <= kWeakestBounce ? 0 : tempCount - 1;
}

void SimpleThrowItem::Fly() {
    dTime += Time::Delta();
    // Gravity's share is worked out from the time since the launch or the last bounce, and
    // MoveSpeed stays constant in between.
    fallSpeed = Gravity * dTime;
    node->SetLocalPosition(node->LocalPosition() + (MoveSpeed + Vec3::Up() * fallSpeed) * Time::Delta());
    if (node->LocalPosition().y > FloorPos.y) changeFlag = false;
    if (node->LocalPosition().y > -engine::Screen::Size().y) return;
    engine::Log::Info(fmt::format("超出屏幕范围(<=-{})", engine::Screen::Height()));
    // A widget that misses the floor still goes through the rest, so its event and callback run.
    phase = Phase::Resting;
}

}  // namespace lumenar
