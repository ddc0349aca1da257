/*
 * Reads ".clip" files into keyed tracks and events, and samples a track at a given time. Reading
 * goes from the clip to its tracks to their keys, and the checks made there carry the sampling: a
 * track read here has at least one key and its times rise strictly, so no span between keys is
 * zero. Once tracks and events are in place, the clip is compacted and its memory counted.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cstring>

#include "engine/animation/ChartXml.h"
#include "engine/animation/ClipXml.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec4Arithmetic.h"

namespace engine {
namespace {

using Channel = ClipTrack::Channel;

/// A Catmull-Rom tangent in value per second; flat at the first and the last key.
Vec4 SlopeAt(const ClipTrack& track, std::size_t key) {
    if (key == 0 || key + 1 == track.times.size()) return {};
    // For keys at 0, 1 and 3 s with values 0, 2 and 6, the slope at the middle key is 6 / 3 = 2
    // per second.
    return (track.values[key + 1] - track.values[key - 1]) * (1 / (track.times[key + 1] - track.times[key - 1]));
}

Vec4 Interpolate(const ClipTrack& track, float time) {
    // The first key later than `time`, so a time exactly on a key belongs to the span that starts
    // there. Before the first key and after the last, the nearest key's value holds.
    const std::size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
    if (next == 0) return track.values.front();
    if (next == track.times.size() || track.isStepped) return track.values[next - 1];

    const float span = track.times[next] - track.times[next - 1];
    const float t = Eased(track.ease, (time - track.times[next - 1]) / span);
    const Vec4 from = track.values[next - 1];
    const Vec4 way = track.values[next] - from;
    if (!track.isSmooth) return from + way * t;
    // A cubic Hermite spline: the slopes are scaled by the span because they are per second, and
    // their part vanishes at t = 0 and t = 1, so the curve meets both keys.
    const Vec4 lean = SlopeAt(track, next - 1) * (1 - t) - SlopeAt(track, next) * t;
    return from + way * (t * t * (3 - 2 * t)) + lean * (span * t * (1 - t));
}

// Brings a key to four numbers. A lone number is spread over three unless it belongs to a
// material, so "2" gives 2 2 2 1 for a scale but 2 0 0 0 for a material. Three numbers get a 1 as
// the fourth, and "1 2" is filled up with zeros.
Vec4 ReadKeyValue(const XmlElement& element, std::string_view text, Channel channel) {
    if (text.starts_with('#')) {
        if (const auto color = Color::FromHex(text)) return {color->r, color->g, color->b, color->a};
    }
    std::vector<float> numbers;
    for (const std::string& word : Words(text)) {
        const std::optional<float> number = ParseFloat(word);
        const std::optional<bool> flag = ParseBool(word);
        if (!number && !flag) element.Fail("expected a number, a flag or a colour, not \"" + word + '"');
        numbers.push_back(number ? *number : *flag);
    }
    if (numbers.empty() || numbers.size() > 4) element.Fail("a key has one to four numbers");
    if (numbers.size() == 1 && channel != Channel::Material) numbers.resize(3, float{numbers[0]});
    if (numbers.size() == 3) numbers.push_back(1);
    numbers.resize(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadKeys(const XmlElement& element, ClipTrack& track) {
    for (const std::string& key : Words(element.Require("keys"), ";")) {
        const std::vector<std::string> halves = Split(key, ':');
        const std::optional<float> time = ParseFloat(halves.front());
        if (halves.size() != 2 || !time) element.Fail("expected a key as \"time: value\", not \"" + key + '"');
        // Equal times are refused too, since Interpolate divides by the span between two keys.
        if (!track.times.empty() && *time <= track.times.back()) element.Fail("the times of the keys must rise");
        track.times.push_back(*time);
        track.values.push_back(ReadKeyValue(element, Trim(halves.back()), track.channel));
    }
    if (track.times.empty()) element.Fail("a track needs a key");
}

void ReadFieldName(const XmlElement& element, ClipTrack& track) {
    const std::vector<std::string> names = Split(element.Require("name"), '.');
    const TypeInfo* type = TypeInfo::Find(names.front());
    // The fields of base classes show only in the table of a living component.
    const std::unique_ptr<Object> sample = type && type->create ? type->create() : nullptr;
    if (sample) type = &TypeInfo::Of(*sample);
    if (names.size() != 2 || !type || !type->FindField(names.back())) {
        element.Fail("expected the name of a field, such as Camera.fieldOfView");
    }
    track.component = names.front();
    track.property = names.back();
}

ClipTrack ReadTrack(const XmlElement& element, Ease usualEase) {
    const std::optional<Channel> channel = EnumFromName<Channel>(element.name);
    if (!channel) element.Fail("expected Position, Rotation, Scale, Active, Field, Material or Event");
    ExpectAttributes(element, {"node", "name", "keys", "ease", "smooth", "step"});

    ClipTrack track;
    track.channel = *channel;
    track.path = element.Get<std::string>("node");
    track.isSmooth = element.Get("smooth", false);
    // A smooth track ignores the clip's usual ease, but an `ease` of its own still applies.
    track.ease = element.Get("ease", track.isSmooth ? Ease::Linear : usualEase);
    track.isEuler = *channel == Channel::Rotation;
    ReadKeys(element, track);
    // Looks at the text, because in the values a flag is already 0 or 1. Flags and the Active
    // channel step by default, and `step` overrides this.
    const bool hasFlags = Contains(element.Require("keys"), "true") || Contains(element.Require("keys"), "false");
    track.isStepped = element.Get("step", hasFlags || *channel == Channel::Active);
    if (*channel == Channel::Field) ReadFieldName(element, track);
    if (*channel == Channel::Material) track.property = element.Require("name");
    return track;
}

std::shared_ptr<Clip> ReadClip(const XmlElement& root, std::string_view fileName) {
    ExpectAttributes(root, {"name", "length", "wrap", "ease"});
    auto clip = std::make_shared<Clip>();
    clip->name = root.Get("name", std::string(fileName));
    clip->wrapMode = root.Get("wrap", WrapMode::Once);

    float lastTime = 0;
    for (const XmlElement& child : root.children) {
        if (child.name == "Event") continue;
        clip->tracks.push_back(ReadTrack(child, root.Get("ease", Ease::Linear)));
        lastTime = std::max(lastTime, clip->tracks.back().times.back());
    }
    // Without a `length` the clip ends at the latest key of its tracks, or at 0 if it has none.
    clip->length = root.Get("length", lastTime);
    clip->events = ReadClipEvents(root, clip->length);
    clip->CountBytes();
    return clip;
}

}  // namespace

Vec4 ClipTrack::Sample(float time) const {
    // Euler keys are interpolated in degrees and turned into a quaternion afterwards: linearly,
    // halfway from 0 to 360 is 180, whereas as quaternions both ends would be the same rotation.
    const Vec4 value = Interpolate(*this, time);
    if (!isEuler) return value;
    const Quat rotation = Quat::Euler(value.XYZ());
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

std::shared_ptr<Clip> Clip::LoadResource(std::string_view path) {
    if (const std::size_t colon = path.rfind(':'); colon != path.npos) {
        for (const std::shared_ptr<Clip>& clip : LoadAll(path.substr(0, colon))) {
            if (clip->name == path.substr(colon + 1)) return clip;
        }
        return nullptr;
    }
    const std::optional<XmlElement> root = XmlElement::Load(path, ".clip");
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name; "Clips/Wave" gives
    // "Wave".
    return root ? ReadClip(*root, path.substr(path.rfind('/') + 1)) : nullptr;
}

std::shared_ptr<Clip> Clip::Parse(std::string_view xml, std::string_view name) {
    return ReadClip(XmlElement::Parse(xml, name), name);
}

std::vector<ClipEvent> ReadClipEvents(const XmlElement& parent, float length) {
    std::vector<ClipEvent> events;
    for (const XmlElement& element : parent.children) {
        if (element.name != "Event") continue;
        ExpectAttributes(element, {"time", "method", "argument"});
        std::string_view text = element.Require("time");
        const bool isShare = text.ends_with('%');
        if (isShare) text.remove_suffix(1);
        // A plain time that is no number becomes -1 and fails the range check below. "50%" of a 2
        // s clip is 1 s.
        const float number = ParseFloat(text).value_or(-1);
        const float time = isShare ? number / 100 * length : number;
        if (time < 0 || time > length) element.Fail("expected a time within the clip's " + ToText(length) + " s");
        events.push_back({time, element.Require("method"), element.Get<std::string>("argument")});
    }
    return events;
}

void Clip::CountBytes() {
    // A model file keys every bone through the whole clip, most of them without ever moving it. A track that holds one
    // value samples the same from a single key, whatever its interpolation.
    for (ClipTrack& track : tracks) {
        // Compares bits, so 0 and -0 count as different and such a track keeps its keys.
        const auto isSame = [&](const Vec4& value) { return std::memcmp(&value, &track.values.front(), sizeof value) == 0; };
        if (track.values.size() > 1 && std::ranges::all_of(track.values, isSame)) {
            track.times.resize(1);
            track.values.resize(1);
        }
        track.times.shrink_to_fit();
        track.values.shrink_to_fit();
    }
    tracks.shrink_to_fit();
    // Counts the buffers by capacity, which shrink_to_fit need not bring down to the size; the
    // text of the strings is left out.
    std::size_t sum = tracks.capacity() * sizeof(ClipTrack) + events.capacity() * sizeof(ClipEvent);
    for (const ClipTrack& track : tracks) {
        sum += track.times.capacity() * sizeof(float) + track.values.capacity() * sizeof(Vec4);
    }
    bytes.Set(sum);
}

}  // namespace engine
