#pragma once
#include <string>
#include <vector>

#include "core/Vocabulary.h"
#include "engine/reflect/EventList.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Picture;
}

/// Components that flip sprites or switch nodes on a timer. An empty list of sprites shows nothing.
namespace lumenar {

/// Changes its picture `loopTime` + 1 times, beginning with the second sprite.
class ImageAnimation : public Component {
public:
    static void Describe(Type<ImageAnimation>& type);

    std::vector<std::string> ImageNames;
    float inTime = 0.5f;
    float delyTime = 0;
    int loopTime = 1;  ///< negative is for ever

    void ChangeImage();

private:
    void OnEnabled() override;

    int curIndex = 0;
};

/// Plays its sprites `loopTime` times in all, and rests on the first.
class ImageAnimIgnoreTimeScale : public Component {
public:
    static void Describe(Type<ImageAnimIgnoreTimeScale>& type);

    bool IgnoreTimeScale = false;
    std::vector<std::string> ImageName;
    float period = 0.5f;
    int loopTime = 1;  ///< negative is for ever

private:
    void OnEnabled() override;
    void Step() override;
    float Now() const { return IgnoreTimeScale ? Time::RealNow() : Time::Now(); }

    int curIndex = 0;
    float LastTime = 0;
    float CurTime = 0;
};

/// Cycles a picture's sprites for ever.
class ToggleSpriteAni : public Component {
public:
    static void Describe(Type<ToggleSpriteAni>& type);

    Ref<engine::Picture> Target;
    std::vector<std::string> SrcSpriteNames;
    float ChangeTime = 0.2f;

private:
    void OnStarted() override { ShowNext(); }
    void Step() override;
    void ShowNext();

    int index = 0;
    float tempTime = 0;
};

/// Shows a node a moment after its own is enabled.
class AniActiveAnimation : public Component {
public:
    static void Describe(Type<AniActiveAnimation>& type);

    float delyTime = 0;
    bool isAutoPlay = true;  ///< hides it until then
    Ref<Node> aniObj;

    void Show() { aniObj->SetActive(true); }

private:
    void OnEnabled() override;
};

/// Shows an effect for a while when its widget is pressed.
class ButtonClickEffect : public Component, public engine::PressListener {
public:
    static void Describe(Type<ButtonClickEffect>& type);

    Ref<Node> clickPar;
    float delyTime = 1;

    void HidePar() { clickPar->SetActive(false); }

private:
    void OnEnabled() override { HidePar(); }
    void OnPointerDown(const engine::PointerEvent&) override;
};

/// Turns a clip's event "OnAniEvent" into an event list.
class AnimatorEventReceiver : public Component {
public:
    static void Describe(Type<AnimatorEventReceiver>& type);

    engine::EventList aniEvent;

    void OnAniEvent() { aniEvent.Invoke(); }
};

}  // namespace lumenar
