/*
 * Runs a timed fade and draws it as an overlay. Fade arms the action and enables the component;
 * Step then feeds it the frame time, the action turns its progress into a cover from 0 to 1, and
 * DrawImmediate paints that. The component switches itself off after a fade-out, but stays on
 * after a fade-in to keep the screen covered.
 */
#include "core/velko/VelkoCameraFade.h"

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Immediate.h"

namespace lumenar {
namespace {
const Register<VelkoCameraFade> kRegistered;
}

void VelkoCameraFadeAction::Fade(VelkoCameraFadeType type, float seconds, CallBack_Void onEnd) {
    fadeType = type;
    duration = seconds;
    callback = std::move(onEnd);
    progress = timeCurr = 0;
    enabled = true;
    OnFade();
}

bool VelkoCameraFadeAction::Advance(float deltaTime) {
    // The end is told one call late: the call that reaches the duration returns false, so a fade
    // started by the callback is not switched off at once.
    if (timeCurr >= duration) return fadeType == VelkoCameraFadeType::Out;
    timeCurr += deltaTime;
    OnUpdateProgress();
    if (timeCurr >= duration) {
        OnEnd();
        // Cleared before the callback, so that a fade started there keeps its own true.
        enabled = false;
        // Taken out first, because it may start another fade with a callback of its own.
        if (const CallBack_Void onEnd = std::exchange(callback, {})) onEnd();
    }
    return false;
}

void VelkoCameraFadeAction::OnUpdateProgress() {
    // The last frame may overshoot, 0.51 of 0.5 seconds say, and is held at 1.
    progress = duration > 0 ? Clamp01(timeCurr / duration) : 1;
    // Fading out runs the cover backwards: 0.4 of 0.5 seconds is a progress of 0.8 and a cover of
    // 0.2.
    OnUpdate(fadeType == VelkoCameraFadeType::In ? progress : 1 - progress);
}

void VelkoCameraFadeAlpha::SetTexture(Color color) { texture = engine::Texture::Solid(color); }

void VelkoCameraFadeAlpha::OnFade() {
    to = 1;
    from = 0;
}

void VelkoCameraFadeAlpha::DrawOverlay(const Rect& rect) {
    // The fade's alpha replaces whatever alpha guiColor had.
    guiColor.a = alpha;
    engine::Immediate::Picture(rect, texture, guiColor);
}

VelkoCameraFadeAction& VelkoCameraFade::FadeAction() {
    // Built at first need, unless SetFadeAction has supplied an action.
    if (!mfadeAction) {
        const auto white = std::make_shared<VelkoCameraFadeAlpha>();
        white->SetTexture(Color::White());
        mfadeAction = white;
    }
    return *mfadeAction;
}

// guiRect keeps this size until it is set again.
void VelkoCameraFade::SetGUIRect() { guiRect = {0, 0, engine::Screen::Size().x, engine::Screen::Size().y}; }

void VelkoCameraFade::Fade(VelkoCameraFadeType fadeType, float duration, CallBack_Void callback) {
    FadeAction().Fade(fadeType, duration, std::move(callback));
    SetEnabled(true);
}

void VelkoCameraFade::FadeInOut(float duration, CallBack_Void inCallback, CallBack_Void outCallback) {
    // The second half starts inside the callback of the first. `inCallback` runs while the screen
    // is covered, and a fade that it starts itself is replaced by the fade-out.
    FadeIn(duration, [this, duration, inCallback, outCallback] {
        if (inCallback) inCallback();
        FadeOut(duration, outCallback);
    });
}

void VelkoCameraFade::FadeInOut(CallBack_Void inCallback, CallBack_Void outCallback) {
    FadeInOut(defDuration, std::move(inCallback), std::move(outCallback));
}

void VelkoCameraFade::OnInstance() {
    node->KeepAcrossScenes();
    SetGUIRect();
    SetEnabled(false);
}

void VelkoCameraFade::Step() {
    if (FadeAction().Advance(Time::Delta())) SetEnabled(false);
}

}  // namespace lumenar
