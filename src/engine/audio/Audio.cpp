#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"

namespace engine {

bool Audio::Open() { return Mixer::Instance().Open(); }

void Audio::Close() { Mixer::Instance().Close(); }

float Audio::Volume() { return Mixer::Instance().volume; }

void Audio::SetVolume(float volume) { Mixer::Instance().volume = Clamp01(volume); }

bool Audio::IsPaused() { return Mixer::Instance().isPaused; }

void Audio::SetPaused(bool paused) {
    Mixer::Instance().isPaused = paused;
    // A paused application may run no further frame to tell the device.
    Mixer::Instance().Advance(0);
}

}  // namespace engine
