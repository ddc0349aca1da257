#pragma once

namespace engine {

/// The sound device. Until it is opened the game is silent.
class Audio {
public:
    /// False, with a line in the log, when there is no device.
    static bool Open();
    static void Close();

    /// Scales every source.
    static float Volume();
    static void SetVolume(float volume);
    /// Holds every sound where it is.
    static bool IsPaused();
    static void SetPaused(bool paused);
};

}  // namespace engine
