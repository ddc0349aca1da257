#pragma once
#include "engine/ui/Graphic.h"
#include "ui/framework/effects/nx/NXAnimation.h"

namespace lumenar {

/// Fades the target's picture or label.
class NXAlphaAnima : public NXAnimation {
public:
    static void Describe(Type<NXAlphaAnima>& type);

    float startAlpha = 0;
    float endAlpha = 0;
    float startSpeed = 0;  ///< per second, signed from `startAlpha` to `endAlpha`
    float accelerate = 0;
    bool revert = false;  ///< pulses until something stops it

    AnimaType getAnimaType() const override { return AnimaType::ALPHA; }
    void reset() override;
    void setAlpha(float alpha);

private:
    void onAnimaStart() override;
    void onUpdate(float deltaTime) override;

    float speed = 0;
    Ref<engine::Graphic> widget;  ///< found on the target at the first change, and kept
};

/// Fades out and in a number of times.
class NXFlickerAnima : public NXAlphaAnima {
public:
    static void Describe(Type<NXFlickerAnima>& type);

    int times = 3;
    bool startAtIntro = false;  ///< it is started by its intro, and rests hidden

private:
    void onAnimationEnd() override;

    int curTimes = 0;
};

}  // namespace lumenar
