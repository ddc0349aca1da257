/*
 * Moves the target's scale along a straight way and stops at its end. onAnimaStart picks the way
 * by direction and onUpdate advances along it; a point at least as far from the start as the end
 * is counts as arrived, so a step that is too long is pulled back to the end. NXScaleBoundAnima
 * chains several such ways into a bounce, and NXPopUpAnimation lets the position follow the scale.
 */
#include "ui/framework/effects/nx/NXScaleAnima.h"

namespace lumenar {
namespace {

const Register<NXScaleAnima, NXScaleBoundAnima, NXStarAnima, NXPopUpAnimation> kRegistered;

/// The share of a way's squared length; a rate below 1 counts as 1.
float SqrLengthShare(const StraightWay& way, int rate) { return way.SqrLength() / static_cast<float>(std::max(rate, 1)); }

}  // namespace

void NXScaleAnima::Describe(Type<NXScaleAnima>& type) {
    type.Field("startScale", &NXScaleAnima::startScale)
        .Field("endScale", &NXScaleAnima::endScale)
        .Field("startSpeed", &NXScaleAnima::startSpeed)
        .Field("accelerate", &NXScaleAnima::accelerate)
        .Field("limitRate", &NXScaleAnima::limitRate);
}

void NXScaleAnima::init(Vec3 newStart, Vec3 newEnd, float newSpeed, float newAccelerate) {
    mCurScale = startScale = newStart;
    endScale = newEnd;
    mCurSpeed = startSpeed = newSpeed;
    accelerate = newAccelerate;
    limit = SqrLengthShare(way, limitRate);
}

void NXScaleAnima::onAnimaStart() {
    way = Way(startScale, endScale);
    mCurSpeed = startSpeed;
    target->SetLocalScale(mCurScale = way.from);
}

void NXScaleAnima::onUpdate(float) {
    // Applies per fixed step, whatever its length: 0.2 with an accelerate of 0.1 gives 0.22, then
    // 0.242. A startSpeed of 0 stays 0, so motion needs another value.
    mCurSpeed *= 1 + accelerate;
    mCurScale = target->LocalScale() + way.direction * mCurSpeed;
    const bool hasArrived = (mCurScale - way.to).SqrLength() <= limit || way.IsPassedAt(mCurScale);
    target->SetLocalScale(hasArrived ? way.to : mCurScale);
    if (hasArrived) stop();
}

void NXScaleAnima::onAnimationEnd() {
    // Runs for a stop from outside too, which thus jumps to the end of the current way.
    if (target) target->SetLocalScale(way.to);
}

void NXScaleBoundAnima::Describe(Type<NXScaleBoundAnima>& type) {
    type.Field("startScale", &NXScaleBoundAnima::startScale)
        .Field("endScale", &NXScaleBoundAnima::endScale)
        .Field("startSpeed", &NXScaleBoundAnima::startSpeed)
        .Field("accelerate", &NXScaleBoundAnima::accelerate)
        .Field("BounceFactor", &NXScaleBoundAnima::BounceFactor)
        .Field("boundInIntro", &NXScaleBoundAnima::boundInIntro)
        .Field("boundInOutro", &NXScaleBoundAnima::boundInOutro)
        .Field("limitRate", &NXScaleBoundAnima::limitRate)
        .Field("boundLimitRate", &NXScaleBoundAnima::boundLimitRate)
        .Field("changeRate", &NXScaleBoundAnima::changeRate);
}

// A running leg keeps its way but goes on at the new speed.
void NXScaleBoundAnima::init(Vec3 newStart, Vec3 newEnd, float newSpeed, float newAccelerate) {
    mCurScale = startScale = newStart;
    endScale = newEnd;
    mCurSpeed = startSpeed = newSpeed;
    accelerate = newAccelerate;
}

void NXScaleBoundAnima::BeginLeg(StraightWay newWay) {
    way = newWay;
    mCurSpeed = startSpeed;
    target->SetLocalScale(mCurScale = way.from);
    // Taken anew for each leg, as the swings get shorter. A limitRate of 1000 accepts about 3
    // percent of the leg's length, since the share is one of squares.
    limit = SqrLengthShare(way, limitRate);
}

void NXScaleBoundAnima::onAnimaStart() {
    power = 1;
    // An outro first swells.
    bounding = !IsIntro() && boundInOutro;
    BeginLeg(bounding ? std::pair(endScale, endScale * (1 + BounceFactor)) : Way(startScale, endScale));
    limit2 = (way.to * (1 - BounceFactor)).SqrLength() / static_cast<float>(std::max(boundLimitRate, 1));
}

void NXScaleBoundAnima::onUpdate(float) {
    mCurSpeed *= 1 + accelerate;
    mCurScale = target->LocalScale() + way.direction * mCurSpeed;
    const bool hasArrived = (mCurScale - way.to).SqrLength() <= limit || way.IsPassedAt(mCurScale);
    target->SetLocalScale(hasArrived ? way.to : mCurScale);
    if (hasArrived) Arrive();
}

void NXScaleBoundAnima::Arrive() {
    // On an intro's first arrival way.to is endScale itself, so this holds before any bounce;
    // hence the intro asks for bounding as well. With endScale 1 on each axis, BounceFactor 0.2
    // and boundLimitRate 50, limit2 is 0.0384, and a swing to 1.1, which is 0.03 off in squares,
    // settles it.
    const bool hasSettled = (way.to - endScale).SqrLength() <= limit2;
    if (IsIntro()) return boundInIntro && !(bounding && hasSettled) ? BeginBounce() : stop();
    if (!bounding) return stop();
    if (!hasSettled) return BeginBounce();
    bounding = false;
    // Does without BeginLeg, which would put the scale back to endScale and the speed to
    // startSpeed. The shrink goes on from where the last swing ended, at its speed.
    way = std::pair(endScale, startScale);
    target->SetLocalScale(mCurScale);
}

void NXScaleBoundAnima::BeginBounce() {
    bounding = true;
    // Swings alternate above and below endScale, and power rises with each downward one. From
    // power 1 and an upward swing, BounceFactor 0.2 and changeRate 2 give 0.1 up, 0.05 down, 0.05
    // up, 0.033 down.
    if (!upper) ++power;
    const float swing = BounceFactor / static_cast<float>(std::max(power * changeRate, 1));
    BeginLeg(std::pair(way.to, endScale * (upper ? 1 + swing : 1 - swing)));
    upper = !upper;
}

void NXScaleBoundAnima::onAnimationEnd() {
    power = 0;
    if (target) target->SetLocalScale(way.to);
}

void NXStarAnima::Describe(Type<NXStarAnima>& type) {
    type.Field("startScale", &NXStarAnima::startScale)
        .Field("endScale", &NXStarAnima::endScale)
        .Field("startSpeed", &NXStarAnima::startSpeed)
        .Field("accelerate", &NXStarAnima::accelerate);
}

void NXStarAnima::onAnimaStart() {
    // An outro keeps the way and the speed. After a finished intro the scale is already at the
    // end, so with a forward speed the first update stops it.
    if (!IsIntro()) return;
    mCurSpeed = startSpeed;
    way = std::pair(startScale, endScale);
    target->SetLocalScale(startScale);
}

void NXStarAnima::onUpdate(float deltaTime) {
    mCurSpeed += accelerate * deltaTime;
    const Vec3 scale = target->LocalScale() + way.direction * (mCurSpeed * deltaTime);
    target->SetLocalScale(way.IsPassedAt(scale) ? way.to : scale);
    if (way.IsPassedAt(scale)) stop();
}

void NXPopUpAnimation::Describe(Type<NXPopUpAnimation>& type) {
    type.Field("startScale", &NXPopUpAnimation::startScale)
        .Field("endScale", &NXPopUpAnimation::endScale)
        .Field("startPos", &NXPopUpAnimation::startPos)
        .Field("endPos", &NXPopUpAnimation::endPos)
        .Field("mTarget", &NXPopUpAnimation::mTarget)
        .Field("useTarget", &NXPopUpAnimation::useTarget)
        .Field("speed", &NXPopUpAnimation::speed)
        .Field("accelerata", &NXPopUpAnimation::accelerata)
        .Field("outroSpeedAtEnd", &NXPopUpAnimation::outroSpeedAtEnd);
}

void NXPopUpAnimation::onAnimaStart() {
    if (IsIntro() || !outroSpeedAtEnd) mCurSpeed = speed;
    const Vec3 hiddenPos = useTarget && mTarget ? mTarget->WorldMatrix().Inverse().TransformVector(mTarget->Position()) : startPos;
    scaleWay = Way(startScale, endScale);
    positionWay = Way(hiddenPos, endPos);
    target->SetLocalPosition(positionWay.from);
    target->SetLocalScale(scaleWay.from);
}

void NXPopUpAnimation::onUpdate(float deltaTime) {
    mCurSpeed += accelerata * deltaTime;
    const Vec3 scale = target->LocalScale() + scaleWay.direction * (mCurSpeed * deltaTime);
    const bool hasArrived = scaleWay.IsPassedAt(scale);
    target->SetLocalScale(hasArrived ? scaleWay.to : scale);
    // The root turns the share of squares into a linear one: at scale 0.5 between 0 and 1,
    // SqrProgress gives 0.25, the root 0.5, and the position is halfway. Equal start and end
    // scales count as arrived and give 1, so the position then jumps to its end in one step.
    target->SetLocalPosition(Lerp(positionWay.from, positionWay.to, std::sqrt(scaleWay.SqrProgress(scale))));
    if (hasArrived) stop();
}

}  // namespace lumenar
