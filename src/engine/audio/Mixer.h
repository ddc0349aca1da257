#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/SoundSource.h"

namespace engine {

/// Keeps every sound that is playing. Its account runs on the frames' time and the device merely follows, so a game
/// plays the same with and without one. Only the audio classes use it.
class Mixer {
public:
    struct Voice {
        Ref<SoundSource> source;
        std::shared_ptr<SoundClip> clip;
        bool isOneShot = false;
        float volumeScale = 1;
        float played = 0;  ///< seconds
        bool isPaused = false;
        bool isLooping = false;
        std::optional<int> channel;
    };

    static Mixer& Instance();
    ~Mixer() { Close(); }

    bool Open();
    void Close();

    void Start(Voice voice);
    /// Stops the source's own clip, and its one-shots if asked to.
    void Stop(Ref<SoundSource> source, bool withOneShots);
    void SetPaused(Ref<SoundSource> source, bool paused);
    /// The voice of the source's own clip, or null.
    const Voice* OwnVoice(Ref<SoundSource> source) const;
    bool IsPlaying(Ref<SoundSource> source) const;
    void Advance(float seconds);

    float volume = 1;
    bool isPaused = false;

private:
    std::optional<int> FreeChannel() const;
    void Sound(Voice& voice);
    void Follow(const Voice& voice) const;

    bool isOpen = false;
    std::vector<Voice> voices;
};

}  // namespace engine
