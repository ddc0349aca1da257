/*
 * Turns calls on a component into voices of the shared Mixer, which holds all playing state; the
 * source only supplies the clip and the settings. Enabling may start the clip, and disabling drops
 * every voice of the source.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Mixer.h"

namespace engine {

const Register<SoundSource> kRegistered;

void SoundSource::Describe(Type<SoundSource>& type) {
    type.Field("clip", &SoundSource::clip)
        .Field("volume", &SoundSource::volume)
        .Field("loop", &SoundSource::loop)
        .Field("playOnEnable", &SoundSource::playOnEnable)
        .Field("maxDistance", &SoundSource::maxDistance)
        .Method("Play", &SoundSource::Play)
        .Method("Pause", &SoundSource::Pause)
        .Method("Stop", &SoundSource::Stop);
}

void SoundSource::Play() {
    if (!IsActiveAndEnabled()) return;
    Mixer& mixer = Mixer::Instance();
    const Mixer::Voice* own = mixer.OwnVoice(this);
    // Worked out before SetPaused and Stop, since the first clears the flag read here and the
    // second may erase the voice. After a change of clip during a pause, Play starts the new one.
    const bool resumes = own && own->isPaused && own->clip == clip;
    // Releases paused one-shots too, even if the clip then starts afresh.
    mixer.SetPaused(this, false);
    if (resumes) return;

    mixer.Stop(this, /*withOneShots=*/false);
    if (clip) mixer.Start({.source = this, .clip = clip, .isLooping = loop});
}

void SoundSource::PlayOneShot(std::shared_ptr<SoundClip> shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) return;
    Mixer::Instance().Start({.source = this, .clip = std::move(shot), .isOneShot = true, .volumeScale = volumeScale});
}

void SoundSource::Pause() { Mixer::Instance().SetPaused(this, true); }

void SoundSource::Stop() { Mixer::Instance().Stop(this, /*withOneShots=*/true); }

bool SoundSource::IsPlaying() const { return Mixer::Instance().IsPlaying(this); }

void SoundSource::OnEnabled() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisabled() { Stop(); }

}  // namespace engine
