/*
 * Plays an obstacle's sound as a loop, in time with an animation, or on contact. Reset must run
 * first, since it finds the source and starts a loop; UpdateAudio and GetTrigger then each serve
 * one audio type and ignore the others.
 */
#include "game/obstacles/parts/ObstacleAudioComponent.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundSource.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<ObstacleAudioComponent> kRegistered;

}  // namespace

void ObstacleAudioComponent::Describe(Type<ObstacleAudioComponent>& type) {
    type.Field("audioTrans", &ObstacleAudioComponent::audioTrans)
        .Field("audioType", &ObstacleAudioComponent::audioType)
        .Field("audioClip", &ObstacleAudioComponent::audioClip)
        .Field("audioAnimClip", &ObstacleAudioComponent::audioAnimClip)
        .Field("playAudioTime", &ObstacleAudioComponent::playAudioTime);
}

void ObstacleAudioComponent::InitAudio() {
    if (audioType == ObstacleAudioType::无 || !audioTrans) return;
    anim = audioTrans->Get<engine::ClipPlayer>();
    // A loop needs a source of its own that can be set to repeat. The other kinds borrow the music
    // manager's source and fall back to an own one when there is no manager.
    if (audioType != ObstacleAudioType::无限循环 && MusicManager::instance) {
        audioSource = MusicManager::instance->Get<engine::SoundSource>();
        return;
    }
    audioSource = audioTrans->GetOrAdd<engine::SoundSource>();
    audioSource->playOnEnable = false;
    audioSource->clip = audioClip;
}

void ObstacleAudioComponent::Reset() {
    InitAudio();
    if (MusicManager::instance) enableAudio = MusicManager::IsMusicOn();
    isPlayAudio = false;
    if (!CanPlay(ObstacleAudioType::无限循环)) return;
    audioSource->loop = true;
    audioSource->Play();
}

void ObstacleAudioComponent::UpdateAudio() {
    if (!CanPlay(ObstacleAudioType::动画触发)) return;
    const auto state = anim && !audioAnimClip.empty() ? anim->State(audioAnimClip) : nullptr;
    if (!state) return VelkoLog::Log("触发声音的动画不存在");

    const float cycle = state->NormalizedTime();
    if (!isPlayAudio) {
        if (cycle <= playAudioTime) return;
        isPlayAudio = true;
        // An own source already holds the clip from InitAudio. The shared one does not, so the
        // clip is passed along and the source's own clip stays untouched.
        audioSource->node == audioTrans ? audioSource->Play() : audioSource->PlayOneShot(audioClip);
    }
    if (cycle <= 1) return;
    // Dropping the whole cycles starts a new round. With a playAudioTime of 0.1, the sound plays
    // once past 0.1; at 1.03 the time returns to 0.03, and the next sound follows past 0.1 again.
    state->SetNormalizedTime(cycle - std::floor(cycle));
    isPlayAudio = false;
}

void ObstacleAudioComponent::GetTrigger() {
    if (CanPlay(ObstacleAudioType::碰撞触发)) audioSource->PlayOneShot(audioClip);
}

}  // namespace lumenar
