/*
 * Drives animations without outside calls: a weighted random sequence of clips, a pose frozen at a
 * clip's start, and a rainbow that appears and disappears after random waits. The first and last
 * keep their own timers, advanced in `Step`, and draw anew whenever a clip or a wait has run out.
 */
#include "game/run/effects/PropAnimation.h"

#include <numeric>

#include "engine/animation/ClipPlayer.h"

namespace lumenar {

using engine::ClipPlayer;

const Register<RandomAnimation, StartWithFirstFrame, CaiHongController> kRegistered;

void RandomAnimation::Describe(Type<RandomAnimation>& type) {
    type.Field("anims", &RandomAnimation::anims).Field("p", &RandomAnimation::p);
}

int RandomAnimation::GetNextAnimId() const {
    const float draw =
        static_cast<float>(Random::Int(0, 100)) * 0.01f * static_cast<float>(std::reduce(p.begin(), p.end()));
    float below = 0;
    for (int i = 0; i < std::ssize(p); ++i) {
        const float above = below + static_cast<float>(p[i]);
        // Each weight owns a band of the sum. Weights 1 and 3 with a roll of 50 draw 2, which lies
        // between 1 and 4 and gives index 1. A draw of 0 or exactly on a bound lies in no band and
        // gives 0.
        if (below < draw && draw < above) return i;
        below = above;
    }
    return 0;
}

bool RandomAnimation::DrawClip() {
    const int id = GetNextAnimId();
    // An index past the clips keeps the current one, which then repeats.
    if (id < std::ssize(anims)) curAnim = anims[id];
    return curAnim != nullptr;
}

void RandomAnimation::OnStarted() {
    if (DrawClip()) Get<ClipPlayer>()->Play(curAnim->name);
}

void RandomAnimation::Step() {
    upTime += Time::Delta();
    if (!curAnim || upTime <= curAnim->length) return;
    upTime = 0;
    if (DrawClip()) Get<ClipPlayer>()->Queue(curAnim->name);
}

void StartWithFirstFrame::Describe(Type<StartWithFirstFrame>& type) {
    type.Field("aniClip", &StartWithFirstFrame::aniClip);
}

void StartWithFirstFrame::OnEnabled() {
    const Ref<ClipPlayer> anim = Get<ClipPlayer>();
    if (!anim || !aniClip) return;
    anim->Play(aniClip->name);
    // Sampling applies the pose at once; it must come before the stop, which ends playback.
    anim->Sample();
    anim->Stop();
}

void CaiHongController::Describe(Type<CaiHongController>& type) {
    type.Field("randomTime", &CaiHongController::randomTime).Field("caiHongObj", &CaiHongController::caiHongObj);
}

void CaiHongController::OnCreated() {
    Timer = 0;
    DrawDelay();
    caiHongAnim = caiHongObj->Get<engine::Animator>();
    caiHongObj->SetActive(false);
    state = 0;
}

void CaiHongController::Step() {
    constexpr float kGoneAt = 0.95f;
    switch (state) {
        case 0:
            Timer += Time::Delta();
            if (Timer < delayTime) return;
            Timer = 0;
            state = 1;
            caiHongObj->SetActive(true);
            // This second draw sets how long the rainbow stays: with draws of 12 and 11 it appears
            // after 12 seconds and starts to leave 11 seconds later.
            DrawDelay();
            caiHongAnim->SetTrigger("AppearTrigger");
            return;
        case 1:
            Timer += Time::Delta();
            if (Timer < delayTime) return;
            Timer = 0;
            state = 2;
            caiHongAnim->SetTrigger("DisappearTrigger");
            return;
        default:
            // The name is tested too, since the animator may still be in its former state just
            // after the trigger, with a time that says nothing about the disappearing.
            if (!caiHongAnim->Current().IsName("caihongDisappear") || caiHongAnim->Current().normalizedTime <= kGoneAt) {
                return;
            }
            caiHongObj->SetActive(false);
            state = 0;
            DrawDelay();
    }
}

}  // namespace lumenar
