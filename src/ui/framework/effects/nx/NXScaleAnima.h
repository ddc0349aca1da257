#pragma once
#include "ui/framework/effects/nx/NXAnimation.h"

/// The animations of the target's scale.
namespace lumenar {

/// Its speed is per fixed step, and grows by the factor 1 + `accelerate` at each.
class NXScaleAnima : public NXAnimation {
public:
    static void Describe(Type<NXScaleAnima>& type);

    Vec3 startScale;
    Vec3 endScale;
    float startSpeed = 0;
    float accelerate = 0;
    int limitRate = 1000;

    AnimaType getAnimaType() const override { return AnimaType::POSITION; }
    void init(Vec3 newStart, Vec3 newEnd, float newSpeed, float newAccelerate);

private:
    void onAnimaStart() override;
    void onUpdate(float deltaTime) override;
    void onAnimationEnd() override;

    StraightWay way;
    Vec3 mCurScale;
    float mCurSpeed = 0;
    float limit = 0;  ///< the squared distance that counts as arrived
};

/// The same motion, ending in a damped bounce. It rests where the last swing ends, a little off `endScale`.
class NXScaleBoundAnima : public NXAnimation {
public:
    static void Describe(Type<NXScaleBoundAnima>& type);

    Vec3 startScale;
    Vec3 endScale;
    float startSpeed = 0.2f;
    float accelerate = 0.1f;
    float BounceFactor = 0.2f;
    bool boundInIntro = true;
    bool boundInOutro = true;
    int limitRate = 1000;
    int boundLimitRate = 50;
    int changeRate = 2;

    AnimaType getAnimaType() const override { return AnimaType::SCALEBOUND; }
    void init(Vec3 newStart, Vec3 newEnd, float newSpeed, float newAccelerate);

private:
    void onAnimaStart() override;
    void onUpdate(float deltaTime) override;
    void onAnimationEnd() override;
    void Arrive();
    void BeginLeg(StraightWay newWay);
    void BeginBounce();

    StraightWay way;
    Vec3 mCurScale;
    float mCurSpeed = 0;
    int power = 1;
    float limit = 0;
    float limit2 = 0;  ///< the squared swing below which the bouncing ends
    bool upper = true;
    bool bounding = false;
};

/// A pop, per second; it has only an intro.
class NXStarAnima : public NXAnimation {
public:
    static void Describe(Type<NXStarAnima>& type);

    Vec3 startScale = Vec3::One();
    Vec3 endScale = Vec3::One();
    float startSpeed = 0;
    float accelerate = 0;

    AnimaType getAnimaType() const override { return AnimaType::SCALE; }

private:
    void onAnimaStart() override;
    void onUpdate(float deltaTime) override;

    StraightWay way{{Vec3::One(), Vec3::One()}};
    float mCurSpeed = 0;
};

/// Grows while it moves into place.
class NXPopUpAnimation : public NXAnimation {
public:
    static void Describe(Type<NXPopUpAnimation>& type);

    Vec3 startScale;
    Vec3 endScale = Vec3::One();
    Vec3 startPos{0, -350, 0};
    Vec3 endPos;
    Ref<Node> mTarget;  ///< with `useTarget`, it takes the place of `startPos`
    bool useTarget = false;
    float speed = 2;
    float accelerata = 10;
    bool outroSpeedAtEnd = true;  ///< the outro goes on at the speed the intro ended with

    AnimaType getAnimaType() const override { return AnimaType::SCALE; }

private:
    void onAnimaStart() override;
    void onUpdate(float deltaTime) override;

    StraightWay scaleWay, positionWay;
    float mCurSpeed = 0;
};

}  // namespace lumenar
