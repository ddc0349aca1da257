#pragma once
#include "engine/reflect/EventList.h"
#include "ui/framework/effects/nx/NXAnimation.h"

/// The animations that turn the target or lead it round. Speeds are degrees per second.
namespace lumenar {

/// Turns by `rotateAngle`. The outro turns the other way, from 0 again.
class NXRotateAnima : public NXAnimation {
public:
    static void Describe(Type<NXRotateAnima>& type);

    float rotateAngle = 0;
    Vec3 direct = Vec3::Forward();
    float startSpeed = 0;
    float accelerate = 0;

    AnimaType getAnimaType() const override { return AnimaType::SCALE; }

private:
    void onAnimaStart() override;
    void onUpdate(float deltaTime) override;

    float mCurSpeed = 0;
    float mCurAngle = 0;
};

/// A card's flip: it turns like NXRotateAnima, and reports the half turn, at which the face is changed, with 1 and
/// the full one with 2.
class CardAnima : public NXAnimation {
public:
    using OnHalfEvent = std::function<void(int times)>;

    static void Describe(Type<CardAnima>& type);

    float rotateAngle = 0;
    Vec3 direct = Vec3::Forward();
    float startSpeed = 0;
    float accelerate = 0;

    /// Templates bind it to swap the card's faces; methods that take an argument get the 1 or the 2.
    engine::EventList mHalfEvent;

    /// Replaces the listener that code gave; the template's bindings stay.
    void SetHalfEvent(OnHalfEvent evt);

    AnimaType getAnimaType() const override { return AnimaType::SCALE; }

private:
    void onAnimaStart() override;
    void onUpdate(float deltaTime) override;

    float mCurSpeed = 0;
    float mCurAngle = 0;
    bool temp = false;  ///< the half turn was reported
};

/// Swings between two angles. The acceleration always points to `endAngle`, so it brakes the way back.
class NXRotateRevertAnima : public NXAnimation {
public:
    static void Describe(Type<NXRotateRevertAnima>& type);

    float startAngle = -20;
    float endAngle = 20;
    bool loop = false;
    Vec3 direct = Vec3::Forward();
    float startSpeed = 50;
    float accelerate = 100;
    float mCurAngle = 0;

    AnimaType getAnimaType() const override { return AnimaType::SCALE; }
    void startOutro() override {}

private:
    void onAnimaStart() override { mCurSpeed = startSpeed; }
    void onUpdate(float deltaTime) override;

    float mCurSpeed = 0;
};

/// Shakes, with pauses, until its outro.
class NXShakeAnima : public NXAnimation {
public:
    static void Describe(Type<NXShakeAnima>& type);

    float startSpeed = 10;
    float minAngle = -20;
    float maxAngle = 20;
    Vec3 direction = Vec3::Up();
    float angleAfterOutro = 0;
    int timeBeteenTimes = 0;  ///< swings between two pauses
    float timeBetween = 0;    ///< a pause's length

    AnimaType getAnimaType() const override { return AnimaType::POSITION; }
    void startOutro() override;

private:
    void onAnimaStart() override;
    void onUpdate(float deltaTime) override;

    float mTimeBetween = 0;
    int mTimeBetweenTimes = 0;
    float mCurSpeed = 0;
    float mCurAngle = 0;
};

/// Circles, on a radius that grows in the intro and shrinks in the outro.
class NXRoundAnima : public NXAnimation {
public:
    static void Describe(Type<NXRoundAnima>& type);

    Vec2 origon;
    float radio = 1;
    float rotateSpeed = 100;
    float angleCount = 360;
    float startAngle = 0;
    float minRadio = 100;
    float maxRadio = 300;
    float radioAccelerate = 100;
    bool stopBaseOnRadio = false;
    float xRate = 1;
    float yRate = 1;
    Ref<Node> tag1;  ///< with `useTag`, the two lie across the circle
    Ref<Node> tag2;
    float accelerate = 0;
    bool useTag = false;
    bool isClockwise = true;

    AnimaType getAnimaType() const override { return AnimaType::POSITION; }
    void reset() override;

private:
    void onAwake() override;
    void onAnimaStart() override;
    void onUpdate(float deltaTime) override;
    void Rewind(float angle);

    float mCurAngle = 0;
    float rotatedAngle = 0;
    float mCurSpeed = 0;
    float mCurRadio = 0;
};

}  // namespace lumenar
