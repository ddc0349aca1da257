/*
 * Plays a clip for an action and can slow the object's local clock around part of it.
 * DoPlayAnimation must succeed before AdvanceTimer runs, which uses the clip state and node it
 * found and moves the window from Before through Inside to After.
 */
#include "game/monsters/actions/SlowMotionClipAction.h"

namespace lumenar {

bool SlowMotionClipAction::DoPlayAnimation(const std::string& clipName, float fade) {
    slowStep = Window::Before;
    timer = 0;
    if (!self) self = NodeOrOwner(gameObject);
    player = self ? self->Get<engine::ClipPlayer>() : nullptr;
    anim = player && !clipName.empty() ? player->State(clipName) : nullptr;
    if (!anim) {
        if (player) engine::Log::Warning(clipName.empty() ? "Missing animName!" : "Missing animation: " + clipName);
        Finish();
        return false;
    }
    return fade > 0 ? player->CrossFade(clipName, fade) : player->Play(clipName);
}

float SlowMotionClipAction::OwnDelta() const { return Time::Delta() * engine::Timeline::ScaleOf(*self); }

void SlowMotionClipAction::AdvanceTimer() {
    timer += OwnDelta() * anim->speed;
    if (!UseSlowMotion) return;
    const float length = anim->Length();
    const float window = slowEnd - slowStart;
    // With a 2 s clip, slowStart 0.5 and slowEnd 0.7, the window is 0.2: easing begins past 0.6 s,
    // is given 0.4 s, and ends past 1.4 s.
    if (slowStep == Window::Before && timer > length * (slowStart - window)) {
        slowStep = Window::Inside;
        preAniSpeed = anim->speed;
        localClock = self->GetInChildren<engine::LocalClock>();
        if (localClock) localClock->GetClock().EaseTo(slowSpeed, window * length);
    }
    if (slowStep == Window::Inside && timer > length * slowEnd) EndSlowMotion();
}

void SlowMotionClipAction::EndSlowMotion() {
    slowStep = Window::After;
    // Emptying localClock makes a later call, as from OnExit, leave the clock alone.
    if (const Ref<engine::LocalClock> clock = std::exchange(localClock, nullptr)) clock->GetClock().EaseTo(preAniSpeed, 0);
}

}  // namespace lumenar
