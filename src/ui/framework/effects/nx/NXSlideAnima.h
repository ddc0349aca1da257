#pragma once
#include "ui/framework/effects/nx/NXAnimation.h"

/// The animations of the target's position.
namespace lumenar {

/// What the slides share.
class NXSlide : public NXAnimation {
public:
    static void Describe(Type<NXSlide>& type);

    Vec3 startPos;
    Vec3 endPos;
    float startSpeed = 0;
    float accelerate = 0;

    AnimaType getAnimaType() const override { return AnimaType::POSITION; }
    void init(Vec3 newStart, Vec3 newEnd, float newSpeed, float newAccelerate);

protected:
    void BeginWay(StraightWay newWay);
    /// Shows `mCurPos`, or stops at the end if it lies beyond.
    void PlaceOrStop();

    StraightWay way;
    Vec3 mCurPos;
};

/// Its speed is per fixed step, and grows by the factor 1 + `accelerate` at each.
class NXSlideAnima : public NXSlide {
private:
    void onAnimaStart() override;
    void onUpdate(float deltaTime) override;

    float mCurSpeed = 0;
};

/// Speed and acceleration per second. With any curve but LINE it stands still.
class NXSlideAnima2 : public NXSlide {
public:
    static void Describe(Type<NXSlideAnima2>& type);

    bool horizon = false;  ///< keeps its own height

protected:
    void onAnimaStart() override;
    /// One step of the slide; a step that fails is logged and given up.
    virtual void Slide(float deltaTime);

private:
    void onUpdate(float deltaTime) final;

    Vec3 speed;
};

/// Accelerates, and bounces back at the end.
class NXSlideBoundAnima : public NXSlide {
public:
    static void Describe(Type<NXSlideBoundAnima>& type);

    NXSlideBoundAnima();

    bool boundIntro = false;
    bool boundOutro = false;
    float boundFactory = -0.2f;

    AnimaType getAnimaType() const override { return AnimaType::SLIDEBOUNCE; }

private:
    void onAnimaStart() override;
    void onUpdate(float deltaTime) override;

    Vec3 speed;
    bool moved = true;  ///< since the last bounce
};

/// A slide with a scale tied to its progress.
class NXSlideScaleAnima : public NXSlideAnima2 {
public:
    static void Describe(Type<NXSlideScaleAnima>& type);

    Vec3 startScale = Vec3::One();
    Vec3 endScale = Vec3::One();
    float revertProgress = 0;  ///< above 0, the scale changes over this share of the way and returns over the last

protected:
    void onAnimaStart() override;
    void Slide(float deltaTime) override;
    void onAnimationEnd() override;

private:
    Vec3 oriScale = Vec3::One(), destScale = Vec3::One();
};

/// The same, with a turn.
class NXSlideScaleRotAnima : public NXSlideScaleAnima {
public:
    static void Describe(Type<NXSlideScaleRotAnima>& type);

    float rotaTotal = 0;
    Vec3 rotaDiect = Vec3::Up();

private:
    void onAnimaStart() override;
    void Slide(float deltaTime) override;
    void onAnimationEnd() override;
};

}  // namespace lumenar
