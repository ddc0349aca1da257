#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Vocabulary.h"
#include "engine/ui/controls/Button.h"

namespace engine {
class Picture;
}

/// The moving widgets that stand apart from NXAnimation, and step once a frame.
namespace lumenar {

struct UILib_Version {
    static constexpr int version = 2;
    static constexpr std::string_view channel = "";
    static constexpr std::string_view description = "Panels, tips and their animations";
    static constexpr int revision = 1;
};

enum class NXFuncType { 无 = 0, 修改昵称 = 1, 邮箱功能 = 3, 打开客服 = 4 };

class NXFuncButton : public engine::Button {};

/// Fills or empties a picture, over a time or by a step a frame. A negative `fromAmount` starts where the bar is.
class NXPbBarSprite : public Component {
public:
    enum class TYPE { TIME, DELTA };

    static void Describe(Type<NXPbBarSprite>& type);

    Ref<engine::Picture> progress;
    std::string TAG;
    float time = 1;
    float delta = 0.02f;
    std::vector<std::function<void(bool show)>> onStart;
    std::vector<std::function<void(bool show)>> onEnd;

    void showByTime(float seconds, float fromAmount, float targetAmount);
    void showByDelta(float step, float fromAmount, float targetAmount);
    /// A time or step of 0 keeps the last one.
    void hideByTime(float seconds, float fromAmount, float targetAmount);
    void hideByDelta(float step, float fromAmount, float targetAmount);
    void setSprite(Ref<engine::Picture> image) { progress = image; }

private:
    void OnCreated() override;
    void Step() override;
    void Announce(bool show);
    void Begin(TYPE mode, float from, float target);

    TYPE mShowType = TYPE::TIME;
    bool isIntentToShow = false;
    float curAmount = 0, fromAmount = 0, targetAmount = 0;
    float mCurTime = 0;
};

/// A dial that spins freely, or until it has turned by an angle.
class NXRotateGUI : public Component {
public:
    static void Describe(Type<NXRotateGUI>& type);

    float Speed = 100;
    Vec3 Axis = Vec3::Forward();
    float angle = 0;

    void RotateFree();
    void RotateTo(float goal);
    void RotateTo(float goal, float newSpeed);
    /// Adds a full turn to an angle below 180, and returns the angle it will turn by.
    float RotateToAtLeastRound(float goal, float newSpeed);

private:
    void OnCreated() override { origSpeed = Speed; }
    void OnEnabled() override;
    void Step() override;

    float origSpeed = 0;
    float toAngle = 0;
    bool freeRot = true;
    bool greater = false;  ///< the goal lay behind the dial when it was given
    float rotatedAngle = 0;
    float maxAngle = 360;
};

/// Slides and fades its own label or picture.
class NXTextSlideIn : public Component {
public:
    enum class STATUS { Intro, Outro, Hide, Show };
    enum class SLIDEMODE { TIME, DISTANCE, ACCELERATE };

    static void Describe(Type<NXTextSlideIn>& type);

    float startAlpha = 0;
    float endAlpha = 1;
    Vec3 startPos;
    Vec3 endPos;
    bool resetOnEnable = true;
    bool startOnEnable = false;
    float timeToStart = 0;
    float timeCount = 0;
    float startSpeed = 0;
    float maxSpeed = 0;
    STATUS mStatus = STATUS::Hide;
    SLIDEMODE mSlideMode = SLIDEMODE::TIME;

    void startIntro() { Begin(STATUS::Intro, startSpeed); }
    void startOutro() { Begin(STATUS::Outro, -maxSpeed); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Step() override;
    void Begin(STATUS status, float firstSpeed);
    float Advance();
    void Place(float progress);

    float startTime = 0;
    float deltaTime = 0;
    float slideAcceleration = 0;
    float speed = 0;
};

}  // namespace lumenar
