#pragma once
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip of its own, which may loop, and any number of one-shots over it. Sounds run in real time and end
/// when the source is disabled; a disabled source plays nothing. All of it works the same without a sound device.
class SoundSource final : public Component {
public:
    static void Describe(Type<SoundSource>& type);

    std::shared_ptr<SoundClip> clip;
    float volume = 1;  ///< scales everything it plays, also what has already started
    bool loop = false;
    bool playOnEnable = false;
    /// Above 0, the sound fades linearly to silence at this distance from the main camera.
    float maxDistance = 0;

    /// Starts `clip` from its beginning, or goes on after Pause.
    void Play();
    /// Does nothing for no clip.
    void PlayOneShot(std::shared_ptr<SoundClip> shot, float volumeScale = 1);
    /// These act on the one-shots too.
    void Pause();
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
