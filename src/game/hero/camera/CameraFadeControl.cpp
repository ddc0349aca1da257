/*
 * Works out a full-screen fade on the node's timeline in Step, draws it in DrawImmediate, and
 * destroys the node once fade and hold are over, so Init must come before the first Step.
 */
#include "game/hero/camera/CameraFadeControl.h"

#include "engine/clocks/Clock.h"
#include "engine/render/Screen.h"
#include "engine/ui/Immediate.h"

namespace lumenar {

const Register<CameraFadeControl> kCameraFadeControl;

void CameraFadeControl::OnCreated() { timeline = node->GetOrAdd<engine::Timeline>(); }

void CameraFadeControl::Init(Color fadeColor, float fadeTime, float waittime, bool fadeIn) {
    currentTime = 0;
    color = fadeColor;
    duration = fadeTime;
    waitTime = waittime;
    isFadeIn = fadeIn;
}

void CameraFadeControl::Step() {
    currentTime += timeline->Delta();
    // A fade of no length counts as finished, which also avoids dividing by zero. With a duration
    // of 2, 0.5 s gives 0.25, so a fade-in still shows 0.75 of the colour.
    const float progress = currentTime < duration ? currentTime / duration : 1;
    colorLerp = Lerp(Color::Clear(), color, isFadeIn ? 1 - progress : progress);
    if (currentTime > duration + waitTime) node->Destroy();
}

void CameraFadeControl::DrawImmediate() {
    const Vec2 screen = engine::Screen::Size();
    engine::Immediate::Picture({0, 0, screen.x, screen.y}, nullptr, colorLerp);
}

}  // namespace lumenar
