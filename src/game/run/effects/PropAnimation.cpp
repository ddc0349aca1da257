#include "game/run/effects/PropAnimation.h"

#include <numeric>

#include "engine/animation/Animator.h"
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
        if (below < draw && draw < above) return i;
        below = above;
    }
    return 0;
}

bool RandomAnimation::DrawClip() {
    const int id = GetNextAnimId();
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
    anim->Sample();
    anim->Stop();
}

void CaiHongController::Describe(Type<CaiHongController>& type) {
    type.Field("randomTime", &CaiHongController::randomTime).Field("caiHongObj", &CaiHongController::caiHongObj);
}

Routine CaiHongController::ComeAndGo() {
    constexpr float kGoneAt = 0.95f;
    const Ref<engine::Animator> animator = caiHongObj->Get<engine::Animator>();
    while (true) {
        co_await Seconds(Random::Float(randomTime.x, randomTime.y));
        caiHongObj->SetActive(true);
        animator->SetTrigger("AppearTrigger");
        co_await Seconds(Random::Float(randomTime.x, randomTime.y));
        animator->SetTrigger("DisappearTrigger");
        while (!animator->Current().IsName("caihongDisappear") || animator->Current().normalizedTime <= kGoneAt) {
            co_await NextFrame();
        }
        caiHongObj->SetActive(false);
    }
}

}  // namespace lumenar
