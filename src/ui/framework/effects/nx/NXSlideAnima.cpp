/*
 * Slides the target along a straight way between two positions, in some types with a bounce, a
 * change of scale or a turn added. onAnimaStart sets the way through BeginWay, and each step moves
 * mCurPos and compares it with the end. The scaling and turning types stack on NXSlideAnima2: its
 * onUpdate calls the outermost Slide, which sets its own part and then calls the next one down.
 */
#include "ui/framework/effects/nx/NXSlideAnima.h"

namespace lumenar {
namespace {

const Register<NXSlide, NXSlideAnima, NXSlideAnima2, NXSlideBoundAnima, NXSlideScaleAnima, NXSlideScaleRotAnima> kRegistered;

// A square, so bouncing ends at about 1.41 units per second.
constexpr float kLeastSqrBounceSpeed = 2;

}  // namespace

void NXSlide::Describe(Type<NXSlide>& type) {
    type.Field("startPos", &NXSlide::startPos)
        .Field("endPos", &NXSlide::endPos)
        .Field("startSpeed", &NXSlide::startSpeed)
        .Field("accelerate", &NXSlide::accelerate);
}

void NXSlide::init(Vec3 newStart, Vec3 newEnd, float newSpeed, float newAccelerate) {
    mCurPos = startPos = newStart;
    endPos = newEnd;
    startSpeed = newSpeed;
    accelerate = newAccelerate;
}

void NXSlide::BeginWay(StraightWay newWay) {
    way = newWay;
    target->SetLocalPosition(mCurPos = way.from);
}

void NXSlide::PlaceOrStop() {
    // mCurPos may lie past the end, but the target is put on the end itself, and before stop,
    // which may destroy the component.
    target->SetLocalPosition(way.IsPassedAt(mCurPos) ? way.to : mCurPos);
    if (way.IsPassedAt(mCurPos)) stop();
}

void NXSlideAnima::onAnimaStart() {
    BeginWay(Way(startPos, endPos));
    mCurSpeed = startSpeed;
}

void NXSlideAnima::onUpdate(float) {
    mCurSpeed *= 1 + accelerate;
    mCurPos = target->LocalPosition() + way.direction * mCurSpeed;
    PlaceOrStop();
}

void NXSlideAnima2::Describe(Type<NXSlideAnima2>& type) {
    type.Field("horizon", &NXSlideAnima2::horizon);
}

void NXSlideAnima2::onAnimaStart() {
    // Both ends take the node's present height, so the way stays level whatever y they were given.
    const float height = node->LocalPosition().y;
    BeginWay(horizon ? Way(startPos.WithY(height), endPos.WithY(height)) : Way(startPos, endPos));
    speed = way.direction * startSpeed;
}

void NXSlideAnima2::onUpdate(float deltaTime) {
    try {
        // An exception leaves the status as it was, so the next step tries again.
        Slide(deltaTime);
    } catch (const std::exception& error) {
        // A target that is gone has no name left to give; its animation's node gives one.
        engine::Log::Warning((target ? target : node)->Name() + "__onUpdate Error : " + error.what());
    }
}

void NXSlideAnima2::Slide(float deltaTime) {
    speed += way.direction * (deltaTime * accelerate);
    if (mCurve == CURVE::LINE) mCurPos += speed * deltaTime;
    PlaceOrStop();
}

void NXSlideBoundAnima::Describe(Type<NXSlideBoundAnima>& type) {
    type.Field("boundIntro", &NXSlideBoundAnima::boundIntro)
        .Field("boundOutro", &NXSlideBoundAnima::boundOutro)
        .Field("boundFactory", &NXSlideBoundAnima::boundFactory);
}

NXSlideBoundAnima::NXSlideBoundAnima() {
    startSpeed = 0.2f;
    accelerate = 0.1f;
}

void NXSlideBoundAnima::onAnimaStart() {
    BeginWay(Way(startPos, endPos));
    // An outro starts from rest and is set going by accelerate alone.
    speed = IsIntro() ? way.direction * startSpeed : Vec3{};
}

void NXSlideBoundAnima::onUpdate(float deltaTime) {
    if (mCurve == CURVE::LINE) speed += way.direction * (accelerate * deltaTime);
    mCurPos += speed * deltaTime;
    // A hard bounce may carry it back behind the start, which is no arrival.
    if (!way.IsPassedAt(mCurPos) || Dot(mCurPos - way.from, way.direction) < 0) {
        moved = true;
        return target->SetLocalPosition(mCurPos);
    }
    target->SetLocalPosition(way.to);
    // moved is false when the last bounce did not leave the end, as with a factor that does not
    // turn the speed round; stopping then keeps it from bouncing on the spot.
    if (!(IsIntro() ? boundIntro : boundOutro) || speed.SqrLength() <= kLeastSqrBounceSpeed || !moved) return stop();
    moved = false;
    mCurPos = way.to;
    // A negative factor turns the speed back, while the acceleration goes on pulling to the end.
    // With -0.5, arrivals come at about 10, 5, 2.5 and 1.25, and the last one stops, as its
    // square, 1.56, is below the limit.
    speed *= boundFactory;
}

void NXSlideScaleAnima::Describe(Type<NXSlideScaleAnima>& type) {
    type.Field("startScale", &NXSlideScaleAnima::startScale)
        .Field("endScale", &NXSlideScaleAnima::endScale)
        .Field("revertProgress", &NXSlideScaleAnima::revertProgress);
}

void NXSlideScaleAnima::onAnimaStart() {
    NXSlideAnima2::onAnimaStart();
    std::tie(oriScale, destScale) = Way(startScale, endScale);
    target->SetLocalScale(oriScale);
}

void NXSlideScaleAnima::Slide(float deltaTime) {
    const float rate = way.SqrProgress(mCurPos);
    // With a revertProgress of 0.5 the scale goes out and back: a rate of 0.25 gives 0.5, 0.5
    // gives 1, and 0.75 gives 0.5 again. Half the distance is a rate of 0.25, as the share is one
    // of squares.
    const float grown = revertProgress <= 0 ? rate : (rate < revertProgress ? rate : 1 - rate) / revertProgress;
    target->SetLocalScale(Lerp(oriScale, destScale, grown));
    // Comes last, since it may call stop; onAnimationEnd then sets the final scale, which a later
    // write here would undo.
    NXSlideAnima2::Slide(deltaTime);
}

void NXSlideScaleAnima::onAnimationEnd() { target->SetLocalScale(revertProgress > 0 ? oriScale : destScale); }

void NXSlideScaleRotAnima::Describe(Type<NXSlideScaleRotAnima>& type) {
    type.Field("rotaTotal", &NXSlideScaleRotAnima::rotaTotal)
        .Field("rotaDiect", &NXSlideScaleRotAnima::rotaDiect);
}

void NXSlideScaleRotAnima::onAnimaStart() {
    target->SetLocalRotation({});
    NXSlideScaleAnima::onAnimaStart();
}

void NXSlideScaleRotAnima::Slide(float deltaTime) {
    // With a rotaTotal of 360 the target has turned by 90 degrees at half the way, so most of the
    // turn falls into the second half.
    target->SetLocalEuler(rotaDiect * (rotaTotal * way.SqrProgress(mCurPos)));
    NXSlideScaleAnima::Slide(deltaTime);
}

void NXSlideScaleRotAnima::onAnimationEnd() {
    target->SetLocalRotation({});
    NXSlideScaleAnima::onAnimationEnd();
}

}  // namespace lumenar
