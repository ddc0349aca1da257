/*
 * Turns the target about an axis or leads it round a circle, step by step. An onUpdate advances
 * the angle by the current speed, holds it to its limits and writes the pose; stop ends the
 * motion. The sense comes from mStatus, through IsIntro, or from the sign of the speed. Speed and
 * angle live on between steps and are set up in onAnimaStart, so a motion has to begin with a
 * start call.
 */
#include "ui/framework/effects/nx/NXRotateAnima.h"

namespace lumenar {
namespace {

const Register<NXRotateAnima, CardAnima, NXRotateRevertAnima, NXShakeAnima, NXRoundAnima> kRegistered;

}  // namespace

void NXRotateAnima::Describe(Type<NXRotateAnima>& type) {
    type.Field("rotateAngle", &NXRotateAnima::rotateAngle)
        .Field("direct", &NXRotateAnima::direct)
        .Field("startSpeed", &NXRotateAnima::startSpeed)
        .Field("accelerate", &NXRotateAnima::accelerate);
}

void NXRotateAnima::onAnimaStart() {
    // An outro takes over the speed the last motion ended with, negated: after an intro that ended
    // at 200 it starts at -200. accelerate is added with its own sign, so a positive one brakes
    // it.
    mCurSpeed = IsIntro() ? startSpeed : -mCurSpeed;
    mCurAngle = 0;
}

void NXRotateAnima::onUpdate(float deltaTime) {
    mCurSpeed += deltaTime * accelerate;
    mCurAngle += mCurSpeed * deltaTime;
    const float turned = std::abs(mCurAngle);
    // Positive for either sense, since the test for the end below compares the signed angle. With
    // a rotateAngle of 180 about one axis, a backward turn to -181 becomes 180, the same pose as
    // -180.
    if (turned > rotateAngle) mCurAngle = rotateAngle;
    target->SetLocalEuler(direct * mCurAngle);
    if (mCurAngle >= rotateAngle) stop();
}

void CardAnima::Describe(Type<CardAnima>& type) {
    type.Field("rotateAngle", &CardAnima::rotateAngle)
        .Field("direct", &CardAnima::direct)
        .Field("startSpeed", &CardAnima::startSpeed)
        .Field("accelerate", &CardAnima::accelerate)
        .Field("mHalfEvent", &CardAnima::mHalfEvent);
}

void CardAnima::SetHalfEvent(OnHalfEvent evt) {
    mHalfEvent.RemoveListeners();
    if (!evt) return;
    mHalfEvent.Add(this, [evt = std::move(evt)](const engine::Value& times) { evt(times.To<int>().value_or(0)); });
}

void CardAnima::onAnimaStart() {
    mCurSpeed = IsIntro() ? startSpeed : -mCurSpeed;
    temp = false;
    mCurAngle = 0;
}

void CardAnima::onUpdate(float deltaTime) {
    mCurSpeed += deltaTime * accelerate;
    mCurAngle += mCurSpeed * deltaTime;
    const float tempAngle = std::abs(mCurAngle);
    if (tempAngle > rotateAngle) {
        mCurAngle = rotateAngle;
        mHalfEvent.Invoke(2);
    }
    if (!temp && tempAngle >= rotateAngle * 0.5f) {
        // Puts the card on the exact half while its face is changed: with a rotateAngle of 180, an
        // intro step from 88 to 92 shows 90, reports 1 and goes on from 90. temp keeps this to
        // once per motion; onAnimaStart clears it.
        mCurAngle = rotateAngle * 0.5f;
        mHalfEvent.Invoke(1);
        temp = true;
    }
    target->SetLocalEuler(direct * mCurAngle);
    if (mCurAngle >= rotateAngle) stop();
}

void NXRotateRevertAnima::Describe(Type<NXRotateRevertAnima>& type) {
    type.Field("startAngle", &NXRotateRevertAnima::startAngle)
        .Field("endAngle", &NXRotateRevertAnima::endAngle)
        .Field("loop", &NXRotateRevertAnima::loop)
        .Field("direct", &NXRotateRevertAnima::direct)
        .Field("startSpeed", &NXRotateRevertAnima::startSpeed)
        .Field("accelerate", &NXRotateRevertAnima::accelerate)
        .Field("mCurAngle", &NXRotateRevertAnima::mCurAngle);
}

void NXRotateRevertAnima::onUpdate(float deltaTime) {
    mCurSpeed += deltaTime * accelerate;
    mCurAngle += mCurSpeed * deltaTime;
    if (mCurAngle > endAngle) {
        mCurAngle = endAngle;
        mCurSpeed = -startSpeed;
        // Changes the status directly, as startOutro is empty here. No start is reported and
        // onAnimaStart does not run, which is why the speed is set by hand.
        mStatus = AnimaStatus::OUTRO;
    } else if (mCurAngle < startAngle && loop) {
        mCurAngle = startAngle;
        mCurSpeed = startSpeed;
        mStatus = AnimaStatus::INTRO;
    } else if (mCurAngle < startAngle) {
        stop();
    }
    target->SetLocalEuler(direct * mCurAngle);
}

void NXShakeAnima::Describe(Type<NXShakeAnima>& type) {
    type.Field("startSpeed", &NXShakeAnima::startSpeed)
        .Field("minAngle", &NXShakeAnima::minAngle)
        .Field("maxAngle", &NXShakeAnima::maxAngle)
        .Field("direction", &NXShakeAnima::direction)
        .Field("angleAfterOutro", &NXShakeAnima::angleAfterOutro)
        .Field("timeBeteenTimes", &NXShakeAnima::timeBeteenTimes)
        .Field("timeBetween", &NXShakeAnima::timeBetween);
}

void NXShakeAnima::startOutro() {
    stop();
    if (target) target->SetLocalRotation(Quat::AngleAxis(angleAfterOutro, direction));
}

void NXShakeAnima::onAnimaStart() {
    mCurSpeed = startSpeed;
    mCurAngle = Dot(target->LocalEuler(), direction);
}

void NXShakeAnima::onUpdate(float deltaTime) {
    if (mTimeBetween > 0) {
        // mCurAngle is left alone during a pause, so the shake goes on from the limit it had
        // reached, though the target is shown unrotated.
        mTimeBetween -= deltaTime;
        return target->SetLocalRotation({});
    }
    mCurAngle += deltaTime * mCurSpeed;
    if (mCurAngle > maxAngle || mCurAngle < minAngle) {
        mCurSpeed = -mCurSpeed;
        mCurAngle = Clamp(mCurAngle, minAngle, maxAngle);
        // Tested before it is lowered. With timeBeteenTimes 2, two turns bring the counter from 2
        // to 0 and the third starts a pause; as it begins at 0, the very first turn pauses too.
        if (mTimeBetweenTimes-- <= 0) {
            mTimeBetween = timeBetween;
            mTimeBetweenTimes = timeBeteenTimes;
        }
    }
    target->SetLocalRotation(Quat::AngleAxis(mCurAngle, direction));
}

void NXRoundAnima::Describe(Type<NXRoundAnima>& type) {
    type.Field("origon", &NXRoundAnima::origon)
        .Field("radio", &NXRoundAnima::radio)
        .Field("rotateSpeed", &NXRoundAnima::rotateSpeed)
        .Field("angleCount", &NXRoundAnima::angleCount)
        .Field("startAngle", &NXRoundAnima::startAngle)
        .Field("minRadio", &NXRoundAnima::minRadio)
        .Field("maxRadio", &NXRoundAnima::maxRadio)
        .Field("radioAccelerate", &NXRoundAnima::radioAccelerate)
        .Field("stopBaseOnRadio", &NXRoundAnima::stopBaseOnRadio)
        .Field("xRate", &NXRoundAnima::xRate)
        .Field("yRate", &NXRoundAnima::yRate)
        .Field("tag1", &NXRoundAnima::tag1)
        .Field("tag2", &NXRoundAnima::tag2)
        .Field("accelerate", &NXRoundAnima::accelerate)
        .Field("useTag", &NXRoundAnima::useTag)
        .Field("isClockwise", &NXRoundAnima::isClockwise);
}

void NXRoundAnima::onAwake() {
    if (!useTag || (!tag1 && !tag2)) return;
    // A single tag stands in for both, which gives a radius of 0 around it. Tags at x -100 and 100
    // give the centre 0 and the radius 100.
    const Vec2 first = (tag1 ? tag1 : tag2)->LocalPosition().XY();
    const Vec2 second = (tag2 ? tag2 : tag1)->LocalPosition().XY();
    origon = (first + second) / 2;
    radio = Distance(first, second) / 2;
}

void NXRoundAnima::Rewind(float angle) {
    mCurAngle = angle;
    rotatedAngle = 0;
    mCurSpeed = rotateSpeed;
    mCurRadio = radio;
}

void NXRoundAnima::reset() {
    NXAnimation::reset();
    Rewind(startAngle);
}

void NXRoundAnima::onAnimaStart() {
    Rewind(IsIntro() ? startAngle : 0);
    // A step of no time puts the target on its start point at once, without waiting for the delay.
    onUpdate(0);
}

void NXRoundAnima::onUpdate(float deltaTime) {
    // Tested a step after the angle is reached, so the last place was written before stop.
    if (rotatedAngle >= angleCount) return stop();
    mCurSpeed += accelerate * deltaTime;
    const float freeRadius = mCurRadio + (IsIntro() ? radioAccelerate : -radioAccelerate) * deltaTime;
    mCurRadio = Clamp(freeRadius, minRadio, maxRadio);
    // Clamp returns a value inside the bounds unchanged, so a difference means that a bound was
    // hit, as when 301 is held to 300.
    if (stopBaseOnRadio && mCurRadio != freeRadius) stop();

    // Clockwise is -1 in the intro and 1 in the outro; the other sense has these swapped.
    // rotatedAngle grows without this sign, so one limit serves both.
    const float sense = isClockwise == IsIntro() ? -1 : 1;
    rotatedAngle += deltaTime * mCurSpeed;
    mCurAngle += sense * deltaTime * mCurSpeed;
    if (rotatedAngle > angleCount) mCurAngle = IsIntro() ? startAngle + sense * angleCount : startAngle;

    const float radians = mCurAngle * engine::kDegToRad;
    const Vec2 place = origon + Vec2{std::cos(radians) * xRate, std::sin(radians) * yRate} * mCurRadio;
    target->SetLocalPosition(Vec3(place, target->LocalPosition().z));
}

}  // namespace lumenar
