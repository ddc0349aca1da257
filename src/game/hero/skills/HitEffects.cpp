/*
 * Drives short-lived combat effects: particles that swell and shrink, a claw mark before the
 * camera, and a fire line between two points. The first two scale their emitters through
 * ParticleSizes, which works from the sizes first recorded. ClawEffect and the fire line stay idle
 * until Init or SetPS gives them their data.
 */
#include "game/hero/skills/HitEffects.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/run/pool/SpawnManager.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<ParticleScaleAni, ClawEffect, FireLineParticleSystemControl, ExplosionSound> kRegistered;

}  // namespace

void ParticleSizes::Record(Ref<Node> root) {
    if (!root) return;
    for (const auto& emitter : root->GetAllInChildren<engine::ParticleEmitter>(Inactive::Include)) {
        // try_emplace keeps the first size seen. An effect enabled again while its emitters are
        // still scaled from 2 to 3 goes on working from 2.
        sizes.try_emplace(emitter, emitter->startSize);
    }
}

// Multiplies the recorded size, not the current one, so repeated calls do not add up. Emitters
// that are gone are passed over.
void ParticleSizes::Scale(float factor) const {
    for (const auto& [emitter, size] : sizes) {
        if (emitter) emitter->startSize = size * factor;
    }
}

void ParticleScaleAni::Describe(Type<ParticleScaleAni>& type) {
    type.Field("parTrans", &ParticleScaleAni::parTrans)
        .Field("startSize", &ParticleScaleAni::startSize)
        .Field("endSize", &ParticleScaleAni::endSize)
        .Field("duration", &ParticleScaleAni::duration);
}

void ParticleScaleAni::OnEnabled() {
    timer = 0;
    parOrigin.Record(parTrans);
}

void ParticleScaleAni::Step() {
    timer += Time::Delta();
    // Returning here also keeps a duration of 0 from reaching the division below. With duration 1,
    // startSize 1 and endSize 3, the factor is 2 at 0.5 s, 3 at 1 s, 2 again at 1.5 s, and the
    // node goes off at 2 s.
    if (timer >= 2 * duration) return node->SetActive(false);
    parOrigin.Scale(Lerp(startSize, endSize, engine::PingPong(timer / duration, 1)));
}

void ClawEffect::Describe(Type<ClawEffect>& type) {
    type.Field("hideTime", &ClawEffect::hideTime)
        .Field("child", &ClawEffect::child)
        .Field("oriScaleValue", &ClawEffect::oriScaleValue)
        .Field("FollowScale", &ClawEffect::FollowScale);
}

void ClawEffect::Init(Vec3 screenPos, float angle) {
    // Only the x of the world scale counts: 2 against an oriScaleValue of 1 doubles the particles.
    if (FollowScale && oriScaleValue != 0) psStartSizeList.Scale(FollowScale->WorldScale().x / oriScaleValue);
    if (const auto camera = CameraFollow::Instance ? CameraFollow::Instance->cam : nullptr) {
        node->SetPosition(camera->ScreenToWorld(screenPos));
        node->SetRotation(camera->node->Rotation());
    }
    if (child) child->SetLocalEuler({0, 0, -angle});
    node->SetActive(true);
    isInited = true;
    timer = 0;
}

void ClawEffect::LateStep() {
    if (!isInited) return;
    timer += Time::Delta();
    if (timer <= hideTime) return;
    // State and child rotation are put back before the node enters the pool, so its next use
    // starts from rest. Where there is no pool, the node is destroyed.
    isInited = false;
    node->SetActive(false);
    if (child) child->SetLocalEuler({});
    SpawnManager::Instance() ? SpawnManager::Instance()->AddObjectToPool(node) : node->Destroy();
}

void FireLineParticleSystemControl::Describe(Type<FireLineParticleSystemControl>& type) {
    type.Field("oriLength", &FireLineParticleSystemControl::oriLength)
        .Field("ps", &FireLineParticleSystemControl::ps)
        .Field("liuguang", &FireLineParticleSystemControl::liuguang)
        .Field("highdi", &FireLineParticleSystemControl::highdi);
}

// The start is followed as a node each frame, while the end stays the fixed world point given
// here.
void FireLineParticleSystemControl::SetPS(Ref<Node> be, Ref<Node> s, Vec3 end) {
    beTrans = be;
    start = s;
    endPos = end;
}

void FireLineParticleSystemControl::Step() {
    if (!start || !beTrans) return;
    const Vec3 from = start->Position();
    if (liuguang) {
        liuguang->SetPosition(from);
        liuguang->LookAt(endPos);
    }
    // Lifetime is distance over speed, so the particles die on reaching the end: 18 units at an
    // oriLength of 9 give 2 seconds.
    if (ps) ps->startLifetime = Distance(from, endPos) / oriLength;
    if (!highdi) return;
    // Without a parent the line's frame is the world's.
    const Ref<Node> frame = beTrans->Parent();
    highdi->SetPoint(0, frame ? frame->InverseTransformPoint(from) : from);
    highdi->SetPoint(1, frame ? frame->InverseTransformPoint(endPos) : endPos);
}

void ExplosionSound::OnCreated() { isMusicOn = MusicManager::IsMusicOn(); }

}  // namespace lumenar
