/*
 * Turns the animations of a glTF model into clips. Clip::LoadAll asks Resources for the model's
 * ModelClips, whose loader takes the parsed GltfFile and runs ReadClip on each animation. ReadClip
 * makes a track of each channel it knows, through ReadTrack, and then ReadExtras adds the looping
 * and the events written in the animation's extras. Content that does not add up goes to
 * GltfFile::Fail.
 */
#include "engine/animation/Clip.h"
#include "engine/base/Strings.h"
#include "engine/math/Vec4Arithmetic.h"
#include "engine/render/GltfFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Channel = ClipTrack::Channel;

// glTF has a fourth target, the morph weights; it gives nullopt here, and ReadClip skips such a
// channel.
std::optional<Channel> ChannelNamed(std::string_view name) {
    if (name == "translation") return Channel::Position;
    if (name == "rotation") return Channel::Rotation;
    if (name == "scale") return Channel::Scale;
    return std::nullopt;
}

// Reads four numbers for a rotation and three otherwise, so the pointer must have that many left.
// Scales are taken as they stand, without a conversion.
Vec4 Convert(Channel channel, const float* numbers) {
    if (channel == Channel::Rotation) {
        const Quat rotation = GltfFile::ConvertRotation(numbers);
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    const Vec3 v = channel == Channel::Position ? GltfFile::ConvertPoint(numbers) : Vec3(numbers[0], numbers[1], numbers[2]);
    return {v.x, v.y, v.z};
}

ClipTrack ReadTrack(const GltfFile& file, const tinygltf::AnimationSampler& sampler, int node, Channel channel) {
    ClipTrack track;
    track.path = file.NodePath(node);
    track.channel = channel;
    track.times = file.Floats(sampler.input);
    track.isStepped = sampler.interpolation == "STEP";
    track.isSmooth = sampler.interpolation == "CUBICSPLINE";

    // A spline key holds its value between two tangents; ours are derived from the neighbouring keys instead.
    const std::size_t width = channel == Channel::Rotation ? 4 : 3;
    // A spline key of a rotation takes 12 numbers: 4 of the tangent in, 4 of the value, 4 of the
    // tangent out. The loop below therefore reads the values at 4, 16, 28 and so on.
    const std::size_t stride = track.isSmooth ? 3 * width : width;
    const std::vector<float> numbers = file.Floats(sampler.output);
    // Past this check there is at least one key, which ReadClip needs for times.back(), and each
    // step of the loop finds a whole value.
    if (track.times.empty() || numbers.size() != track.times.size() * stride) file.Fail("a track's keys do not add up");
    for (std::size_t at = track.isSmooth ? width : 0; at < numbers.size(); at += stride) {
        const Vec4 value = Convert(channel, &numbers[at]);
        // A quaternion and its negative are the same rotation, but blending between opposite signs
        // takes the long way. Each key is compared with the one stored before it, already turned
        // if need be: after (0, 0, 0, 1), the key (0, 0, 0, -1) is stored negated.
        const bool isLongWayRound =
            channel == Channel::Rotation && !track.values.empty() && Dot(value, track.values.back()) < 0;
        track.values.push_back(isLongWayRound ? value * -1 : value);
    }
    return track;
}

std::string TextOf(const tinygltf::Value& value) {
    if (value.IsString()) return value.Get<std::string>();
    if (value.IsBool()) return ToText(value.Get<bool>());
    return value.IsNumber() ? ToText(static_cast<float>(value.GetNumberAsDouble())) : std::string();
}

void ReadExtras(const GltfFile& file, const tinygltf::Value& extras, Clip& clip) {
    if (!extras.IsObject()) return;
    // This can only switch looping on; otherwise the clip keeps the wrap mode it was made with.
    if (ParseBool(TextOf(extras.Get("loop"))).value_or(false)) clip.wrapMode = WrapMode::Loop;
    const tinygltf::Value& events = extras.Get("events");
    for (std::size_t i = 0; i < events.ArrayLen(); ++i) {
        const tinygltf::Value& event = events.Get(static_cast<int>(i));
        if (!event.IsObject() || !event.Get("time").IsNumber()) file.Fail("an event of " + clip.name + " has no time");
        const auto time = static_cast<float>(event.Get("time").GetNumberAsDouble());
        clip.events.push_back({time, TextOf(event.Get("method")), TextOf(event.Get("argument"))});
        // An event after the last key makes the clip longer, so that playing reaches it: keys up
        // to 1 s and an event at 1.2 s give a length of 1.2 s.
        clip.length = std::max(clip.length, time);
    }
}

std::shared_ptr<Clip> ReadClip(const GltfFile& file, const tinygltf::Animation& animation) {
    auto clip = std::make_shared<Clip>();
    clip->name = animation.name;
    // PoseMixer goes by this flag when it decides which properties to write in every frame.
    clip->isFromModel = true;
    for (const tinygltf::AnimationChannel& source : animation.channels) {
        const std::optional<Channel> channel = ChannelNamed(source.target_path);
        if (!channel || source.target_node < 0) continue;
        const tinygltf::AnimationSampler& sampler = file.At(animation.samplers, source.sampler);
        clip->tracks.push_back(ReadTrack(file, sampler, source.target_node, *channel));
        clip->length = std::max(clip->length, clip->tracks.back().times.back());
    }
    ReadExtras(file, animation.extras, *clip);
    // Comes last, when the tracks and events are all in place.
    clip->CountBytes();
    return clip;
}

/// The clips of one model file, read together. They stay loaded, so that a clip first asked for late in a run does not
/// read the whole model file again.
struct ModelClips {
    static constexpr bool kKeptWhenUnused = true;

    // Null when the model cannot be loaded, which LoadAll turns into an empty list. Only the clips
    // are kept here, not the file.
    static std::shared_ptr<ModelClips> LoadResource(std::string_view path) {
        const std::shared_ptr<GltfFile> file = Resources::Load<GltfFile>(path);
        if (!file) return nullptr;
        auto all = std::make_shared<ModelClips>();
        for (const tinygltf::Animation& animation : file->Model().animations) {
            all->clips.push_back(ReadClip(*file, animation));
        }
        return all;
    }

    std::vector<std::shared_ptr<Clip>> clips;
};

}  // namespace

// The list is the caller's own, but the clips in it are shared with everyone who loads this model,
// so a change to one is seen by all.
std::vector<std::shared_ptr<Clip>> Clip::LoadAll(std::string_view model) {
    const std::shared_ptr<ModelClips> all = Resources::Load<ModelClips>(model);
    return all ? all->clips : std::vector<std::shared_ptr<Clip>>{};
}

}  // namespace engine
