/*
 * Finds a sound file and works out its length without an open device, by decoding a WAV in full or
 * by reading two fields of an Ogg Vorbis file. LoadResource picks the way by extension. The
 * samples are not kept here; Mixer decodes the file itself when the clip is first played on a
 * device.
 */
#include "engine/audio/SoundClip.h"

#include <SDL_audio.h>

#include <optional>

#include "engine/resources/Assets.h"
#include "engine/resources/DecodeLimit.h"

namespace engine {
namespace {

std::optional<float> WaveLength(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    const DecodeLimit limit(DecodeLimit::kSoundBytes);
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &byteCount)) return std::nullopt;
    SDL_FreeWAV(samples);
    // A frame of 16-bit stereo has 4 bytes, so 176,400 bytes at 44,100 Hz are 44,100 frames, or 1
    // second.
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    return static_cast<float>(byteCount / frameBytes) / static_cast<float>(format.freq);
}

/// The decoder needs an open device, so this reads the rate from the first header and the count of samples from the
/// last page.
std::optional<float> VorbisLength(std::string_view bytes) {
    constexpr std::size_t kRateOffset = 12, kSampleCountOffset = 6;
    // Goes from the highest byte down, so 44 AC 00 00 gives 44100. A field that runs past the end
    // reads as 0, which for the rate means no length.
    const auto littleEndian = [bytes](std::size_t at, std::size_t size) {
        double value = 0;
        while (size-- > 0 && at + size < bytes.size()) value = value * 256 + static_cast<Uint8>(bytes[at + size]);
        return value;
    };
    const std::size_t header = bytes.find("\x01vorbis"), lastPage = bytes.rfind("OggS");
    if (header == bytes.npos || lastPage == bytes.npos) return std::nullopt;
    const double rate = littleEndian(header + kRateOffset, 4);
    if (rate == 0) return std::nullopt;
    return static_cast<float>(littleEndian(lastPage + kSampleCountOffset, 8) / rate);
}

}  // namespace

SoundClip::SoundClip(std::string name, std::filesystem::path file, float length)
    : name(std::move(name)), file(std::move(file)), length(length) {}

std::shared_ptr<SoundClip> SoundClip::LoadResource(std::string_view path) {
    const auto file = Assets::Find(path, {".ogg", ".wav"});
    if (!file) return nullptr;
    const std::optional<float> length =
        file->extension() == ".ogg" ? VorbisLength(Assets::Read(path, {".ogg"}).value_or("")) : WaveLength(*file);
    // A file that is not found gives null above; one that is there but cannot be measured is an
    // error.
    if (!length) throw ContentError(file->string() + ": expected a WAV or Ogg Vorbis sound");
    return std::make_shared<SoundClip>(std::string(path), *file, *length);
}

}  // namespace engine
