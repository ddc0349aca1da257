#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/MemoryTally.h"

struct Mix_Chunk;

namespace engine {

/// A WAV or Ogg Vorbis file: `Resources::Load<SoundClip>("Audios/Run/Coin")`. It is decoded when it is first heard.
class SoundClip {
public:
    static std::shared_ptr<SoundClip> LoadResource(std::string_view path);

    SoundClip(std::string name, std::filesystem::path file, float length);

    /// The path it was loaded by.
    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return length; }

private:
    friend class Mixer;

    std::string name;
    std::filesystem::path file;
    float length;
    std::shared_ptr<Mix_Chunk> samples;
    MemoryTally bytes{"sounds, decoded"};
};

}  // namespace engine
