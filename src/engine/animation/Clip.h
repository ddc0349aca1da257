#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/MemoryTally.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

/// What a clip does at its end. Stored data holds these by number.
enum class WrapMode {
    Default = 0,  ///< as the clip says
    Once = 1,     ///< stops, and leaves the last pose
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,  ///< holds the last pose while its time runs on
};

/// Calls a method by name when playing passes `time`.
struct ClipEvent {
    float time = 0;
    std::string method;
    std::string argument;
};

/// The keys of one property of one node.
struct ClipTrack {
    enum class Channel { Position, Rotation, Scale, Active, Field, Material };

    std::string path;  ///< below the animated node; empty for that node itself
    Channel channel = Channel::Position;
    std::string component;  ///< the class that has the field
    std::string property;   ///< the name of the field or material property
    std::vector<float> times;
    std::vector<Vec4> values;
    bool isStepped = false;
    bool isSmooth = false;  ///< a spline through the keys
    bool isEuler = false;   ///< rotation keys are degrees, so that one step can be a whole turn
    Ease ease = Ease::Linear;

    /// A rotation comes as a quaternion.
    Vec4 Sample(float time) const;
};

/// Keyed motion, shared by all who play it. "Models/Hero:Run" is a clip of a model file, any other path a ".clip" file.
struct Clip {
    static std::shared_ptr<Clip> LoadResource(std::string_view path);
    /// Every clip of a model file.
    static std::vector<std::shared_ptr<Clip>> LoadAll(std::string_view model);
    /// A clip from the text of a ".clip" file, for tests and tools.
    static std::shared_ptr<Clip> Parse(std::string_view xml, std::string_view name = "Clip");

    std::string name;
    float length = 0;  ///< seconds
    WrapMode wrapMode = WrapMode::Once;
    bool isFromModel = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
    MemoryTally bytes{"clips"};

    /// Keeps the tracks that were read compactly, and brings the memory account up to date.
    void CountBytes();
};

}  // namespace engine
