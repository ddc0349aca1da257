/*
 * Drives a weak point from its opening to its break. Init must come before the first shot, because
 * it fills curHealth and a point without health ignores hits. OnBulletHurt then lowers the health,
 * starts a shake and sheds edges, and the hit that uses up the health leads to Break, which calls
 * the owner back. Meanwhile Step handles colour, facing, shake and size, and curRate carries the
 * current size over to the break effect.
 */
#include "game/monsters/health/AttackPointCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"

namespace lumenar {
namespace {

const Register<AttackPointCtrl> kRegistered;

constexpr float kScaleTolerance = 0.1f;
constexpr float kBreakEffectTime = 1;

}  // namespace

void AttackPointCtrl::Describe(Type<AttackPointCtrl>& type) {
    type.Field("Health", &AttackPointCtrl::Health)
        .Field("changeColorTime", &AttackPointCtrl::changeColorTime)
        .Field("ModelObj", &AttackPointCtrl::ModelObj)
        .Field("edges", &AttackPointCtrl::edges)
        .Field("edgeColors", &AttackPointCtrl::edgeColors)
        .Field("animator", &AttackPointCtrl::animator)
        .Field("destroyEffect", &AttackPointCtrl::destroyEffect)
        .Field("DontScaleDestroyEffect", &AttackPointCtrl::DontScaleDestroyEffect)
        .Field("shakeIntensity", &AttackPointCtrl::shakeIntensity)
        .Field("shakeTime", &AttackPointCtrl::shakeTime)
        .Field("audioSource", &AttackPointCtrl::audioSource)
        .Field("startAudio", &AttackPointCtrl::startAudio)
        .Field("hitAudio", &AttackPointCtrl::hitAudio)
        .Field("breakAudio", &AttackPointCtrl::breakAudio)
        .Method("OnBulletHurt", &AttackPointCtrl::OnBulletHurt);
}

// Remembers the sizes as authored. FixScale works from these, so repeated changes do not multiply
// up; psStartSizeList must keep the order of pSList.
void AttackPointCtrl::OnCreated() {
    pSList = node->GetAllInChildren<engine::ParticleEmitter>();
    for (Ref<engine::ParticleEmitter> emitter : pSList) psStartSizeList.push_back(emitter->startSize);
    boxCol = GetInChildren<engine::BoxCollider>();
    if (boxCol) oriboxColSize = boxCol->Size();
}

// Needs a node to follow and a baseScale other than 0, which is divided by. lastScale starts at
// baseScale, not at the node's present scale, so growth that has already happened is applied by
// the next FollowScale.
void AttackPointCtrl::Init(OnAttackPointDestroy onDestroy, float baseScale, Ref<Node> followScaleTr) {
    callBack = std::move(onDestroy);
    oriScale = lastScale = baseScale;
    followScaleTrans = followScaleTr;
    curHealth = Health;
    Timer = 0;
    curRate = followScaleTr->WorldScale().x / oriScale;
}

void AttackPointCtrl::OnBulletHurt(float damage) {
    // The node can outlast its break while the sound plays. This keeps later hits from breaking
    // it, and calling the owner, a second time.
    if (curHealth <= 0) return;
    curHealth -= damage;
    if (animator) animator->SetTrigger("HurtTrigger");
    PlaySound(hitAudio);
    shakeTimer = shakeTime;
    ShedEdges();
    if (curHealth <= 0) Break();
}

void AttackPointCtrl::ShedEdges() {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // Edges go from the last to the first. With Health 2 and three edges the limits are 0,
        // 0.67 and 1.33, so a health of 1 hides only the third. The first goes only below 0, not
        // at exactly 0.
        if (edges[i] && curHealth < i * Health / edges.size()) edges[i]->SetActive(false);
    }
}

void AttackPointCtrl::Break() {
    PlaySound(breakAudio);
    if (animator) animator->SetTrigger("DeadTrigger");
    if (callBack) callBack();
    if (destroyEffect) {
        // Placed under the parent, so that the effect does not vanish together with this node.
        const Ref<Node> effect = Instantiate(destroyEffect, node->Position(), node->Rotation(), node->Parent());
        if (!DontScaleDestroyEffect) FixPS(effect);
        effect->Destroy(kBreakEffectTime);
    }
    // With a break sound the node stays until the sound's length has passed, so the model has to
    // be hidden now. Without one the delay is 0.
    if (breakAudio && ModelObj) ModelObj->SetActive(false);
    node->Destroy(breakAudio ? breakAudio->Length() : 0);
}

void AttackPointCtrl::Step() {
    if (!cam) cam = engine::Camera::Main();
    if (!cam) return;
    Timer += Time::Delta();
    ChangeEdgeColor();
    node->LookAt(cam->node->Position());

    Vec3 shake;
    if (shakeTimer > 0) {
        shakeTimer -= Time::Delta();
        for (int axis = 0; axis < 3; ++axis) shake[axis] = Random::Float(-shakeIntensity, shakeIntensity);
    }
    // Set anew each frame, so shakes do not add up. It also overwrites any local offset, so a
    // point has to be positioned through its parent.
    node->SetLocalPosition(shake);
    FollowScale();
}

void AttackPointCtrl::FollowScale() {
    if (!followScaleTrans) return;
    const float scale = followScaleTrans->WorldScale().x;
    // Compared with the last applied scale, not the last frame's, so slow growth is still noticed
    // once it adds up to more than the tolerance. Smaller changes do not restart the particles.
    if (std::abs(scale - lastScale) <= kScaleTolerance) return;
    lastScale = scale;
    curRate = scale / oriScale;
    FixScale(curRate);
    // Restarts the particles at their new size.
    node->SetActive(false);
    node->SetActive(true);
}

// Multiplies the sizes in place, so call it once for each effect; a second call would scale it
// again.
void AttackPointCtrl::FixPS(Ref<Node> effect) const {
    for (Ref<engine::ParticleEmitter> emitter : effect->GetAllInChildren<engine::ParticleEmitter>()) {
        emitter->startSize *= curRate;
    }
}

void AttackPointCtrl::FixScale(float rate) {
    for (std::size_t i = 0; i < pSList.size(); ++i) pSList[i]->startSize = psStartSizeList[i] * rate;
    if (boxCol) boxCol->SetSize(oriboxColSize * rate);
}

void AttackPointCtrl::ChangeEdgeColor() {
    // A ramp without a time is over at once, and one without colours has nothing to show.
    const float progress = changeColorTime > 0 ? Clamp01(Timer / changeColorTime) : 1;
    for (const EdgeColor& ramp : edgeColors) {
        if (!ramp.renderer || ramp.colors.empty()) continue;
        const int last = static_cast<int>(ramp.colors.size()) - 1;
        // Each colour gets an equal stretch of the time, and the last one is held through its own.
        // With three colours and half the time gone, place is 1.5, halfway from the second to the
        // third.
        const float place = progress * (last + 1);
        const int index = std::min(static_cast<int>(place), last);
        const Color color = Lerp(ramp.colors[index], ramp.colors[std::min(index + 1, last)], place - index);
        ramp.renderer->OwnMaterial()->SetColor("_TintColor", color);
    }
}

void AttackPointCtrl::PlaySound(const std::shared_ptr<engine::SoundClip>& sound) {
    if (audioSource) audioSource->PlayOneShot(sound);
}

}  // namespace lumenar
