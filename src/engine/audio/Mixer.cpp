/*
 * Keeps a list of voices in the order they started and drives SDL_mixer channels from it. Start
 * decodes the clip if need be, gives the voice a channel when one is free and adds it to the list.
 * Advance, called by the frame system, passes volumes and pauses on to the device, adds the
 * elapsed time and drops voices whose clip is over. A voice without a channel is silent but
 * otherwise counts like the rest, which is also how everything runs with no device open.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/clocks/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/DecodeLimit.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 48;
/// More copies of one clip at once, as from a row of coins, only get louder.
constexpr int kMaxCopies = 4;
/// The mix passes unchanged up to this level; above, it bends towards full scale instead of clipping.
constexpr float kKnee = 0.7f;

const FrameSystem kAdvance(Phase::End, [] { Mixer::Instance().Advance(Time::UnscaledDelta()); });

// Squeezes what lies above the knee with tanh, whose slope starts at 1, so the curve has no corner
// there. A sample of 1.0 has an excess of 0.3 and comes out at about 0.925, one of 3.0 near 0.99;
// the sign is kept.
void Limit(void*, Uint8* stream, int byteCount) {
    constexpr float kRoom = 0.99f - kKnee;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), byteCount / sizeof(float))) {
        const float excess = std::abs(sample) - kKnee;
        if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
    }
}

/// While it looks for a device, the system's sound library writes lines of its own to standard error. A player without a
/// sound card reads one line of ours instead (`Application`), so the search runs with standard error closed.
template <typename Call>
auto WithoutStandardError(Call call) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only when the old descriptor was saved, since otherwise it could not be restored.
    if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
    auto result = call();
    if (saved >= 0 && sink >= 0) dup2(saved, STDERR_FILENO);
    if (saved >= 0) close(saved);
    if (sink >= 0) close(sink);
    return result;
}

float Attenuation(const SoundSource& source) {
    if (source.maxDistance <= 0) return 1;
    const Ref<Camera> camera = Camera::Main();
    return camera ? 1 - Clamp01(Distance(camera->node->Position(), source.node->Position()) / source.maxDistance) : 1;
}

}  // namespace

Mixer& Mixer::Instance() {
    static Mixer mixer;
    return mixer;
}

bool Mixer::Open() {
    if (isOpen) return true;
    // The last 0 allows the device no change of format, so Limit can read the stream as floats.
    isOpen = WithoutStandardError(
        [] { return Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0; });
    if (!isOpen) {
        Log::Warning(std::string("No sound: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(Limit, nullptr);
    return true;
}

void Mixer::Close() {
    if (!std::exchange(isOpen, false)) return;
    Mix_CloseAudio();
    // The voices stay in the list and run on in silence; only their channel numbers are void now.
    for (Voice& voice : voices) voice.channel.reset();
}

void Mixer::Start(Voice voice) {
    const auto isHeardCopy = [&voice](const Voice& other) { return other.clip == voice.clip && other.channel; };
    if (isOpen && std::ranges::count_if(voices, isHeardCopy) >= kMaxCopies && voice.isOneShot) {
        // The oldest copy has faded the most, and gives up its channel.
        Voice& oldest = *std::ranges::find_if(voices, isHeardCopy);
        // The halted voice stays in the list, so IsPlaying and its remaining time are unaffected.
        if (oldest.isOneShot) Mix_HaltChannel(*std::exchange(oldest.channel, std::nullopt));
    }
    if (isOpen) Sound(voice);
    voices.push_back(std::move(voice));
}

std::optional<int> Mixer::FreeChannel() const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // Both tests count: a dropped voice may still be sounding its last buffer, and a channel
        // that a voice holds may have fallen quiet before Advance drops that voice.
        const bool isHeld = std::ranges::any_of(voices, [=](const Voice& voice) { return voice.channel == channel; });
        if (!isHeld && !Mix_Playing(channel)) return channel;
    }
    return std::nullopt;
}

void Mixer::Sound(Voice& voice) {
    SoundClip& clip = *voice.clip;
    if (!clip.samples) {
        const DecodeLimit limit(DecodeLimit::kSoundBytes);
        clip.samples = {Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk};
        clip.bytes.Set(clip.samples ? clip.samples->alen : 0);
    }
    if (!clip.samples) return Faults::Report("The sound " + clip.name + " cannot be decoded: " + Mix_GetError());

    voice.channel = FreeChannel();
    if (!voice.channel) return;
    // Sets the level before playing, so the first samples do not come out at the volume the
    // channel's last user left.
    Follow(voice);
    Mix_PlayChannel(*voice.channel, clip.samples.get(), voice.isLooping ? -1 : 0);
}

void Mixer::Follow(const Voice& voice) const {
    if (!voice.channel) return;
    // With a master volume of 0.5, a source at 0.8, a scale of 1 and the camera at half of
    // maxDistance, the level is 0.2, or 26 of 128.
    const float level = volume * voice.source->volume * voice.volumeScale * Attenuation(*voice.source);
    Mix_Volume(*voice.channel, RoundToInt(Clamp01(level) * MIX_MAX_VOLUME));

    const bool shouldRest = isPaused || voice.isPaused;
    if (shouldRest == (Mix_Paused(*voice.channel) != 0)) return;
    (shouldRest ? Mix_Pause : Mix_Resume)(*voice.channel);
}

void Mixer::Stop(Ref<SoundSource> source, bool withOneShots) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (voice.source != source || (voice.isOneShot && !withOneShots)) return false;
        // Halted here because the channel's number goes with the erased voice.
        if (voice.channel) Mix_HaltChannel(*voice.channel);
        return true;
    });
}

void Mixer::SetPaused(Ref<SoundSource> source, bool paused) {
    for (Voice& voice : voices) {
        if (voice.source != source) continue;
        voice.isPaused = paused;
        Follow(voice);
    }
}

// The pointer leads into the list, so it holds only until a voice is added or removed.
const Mixer::Voice* Mixer::OwnVoice(Ref<SoundSource> source) const {
    const auto found = std::ranges::find_if(voices, [&](const Voice& v) { return v.source == source && !v.isOneShot; });
    return found == voices.end() ? nullptr : &*found;
}

bool Mixer::IsPlaying(Ref<SoundSource> source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == source && !voice.isPaused; });
}

void Mixer::Advance(float seconds) {
    for (Voice& voice : voices) {
        Follow(voice);
        if (!isPaused && !voice.isPaused) voice.played += seconds;
    }
    // The device is a buffer behind; it plays the last of a finished voice by itself.
    std::erase_if(voices, [](const Voice& voice) { return !voice.isLooping && voice.played >= voice.clip->Length(); });
}

}  // namespace engine
