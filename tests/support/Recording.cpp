/*
 * Measures how loud a sound is by letting SDL write its output to a file and reading that back as
 * float samples.
 */
#include "support/Recording.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/Audio.h"

namespace engine {

float LoudestSample(const std::function<void()>& play) {
    constexpr std::uintmax_t kBytesToHear = 60000;
    const std::string file = testing::TempDir() + "recording-" + std::to_string(getpid());
    // SDL reads these variables when the device opens, so they must be set before.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    EXPECT_TRUE(Audio::Open());
    play();
    // Counted from the size after the call, so 60000 more bytes, 15000 samples, must arrive.
    const std::uintmax_t enough = std::filesystem::file_size(file) + kBytesToHear;
    while (std::filesystem::file_size(file) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Audio::Close();

    float peak = 0;
    std::ifstream recording(file, std::ios::binary);
    for (float sample; recording.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        peak = std::max(peak, std::abs(sample));
    }
    std::filesystem::remove(file);
    return peak;
}

}  // namespace engine
