/*
 * Plays a cut-scene by switching its objects on and then polling the animator at each step until
 * the end state has run past its length. Play stores the callback that Step calls later, after
 * which the component turns itself off so that the call isn't repeated.
 */
#include "game/run/flow/LevelCGCtrl.h"

#include "engine/animation/Animator.h"

namespace lumenar {

const Register<LevelCGCtrl> kRegistered;

void LevelCGCtrl::LMRParticleConfig::Describe(Type<LMRParticleConfig>& type) {
    type.Field("effect_p", &LevelCGCtrl::LMRParticleConfig::effect_p)
        .Field("parent_t", &LevelCGCtrl::LMRParticleConfig::parent_t)
        .Field("time", &LevelCGCtrl::LMRParticleConfig::time)
        .Field("isFollow", &LevelCGCtrl::LMRParticleConfig::isFollow);
}

void LevelCGCtrl::Describe(Type<LevelCGCtrl>& type) {
    type.Field("objects", &LevelCGCtrl::objects).Field("mainAnim", &LevelCGCtrl::mainAnim);
}

void LevelCGCtrl::Play(OnLevelCGEnd callBack) {
    for (const Ref<Node>& object : objects) {
        if (object) object->SetActive(true);
    }
    OnCGEnd = std::move(callBack);
}

void LevelCGCtrl::Step() {
    // A scene without its animator has no end to watch for.
    if (!mainAnim) return;
    const engine::AnimatorStatus state = mainAnim->Current();
    if (!state.IsTag("End") || state.normalizedTime <= 1) return;
    // Calls a copy, so the callback may replace OnCGEnd while it runs.
    if (const OnLevelCGEnd onEnd = OnCGEnd) onEnd();
    SetEnabled(false);
}

}  // namespace lumenar
