#pragma once
#include <vector>

namespace engine {

/// A keyed curve: cubic Hermite between keys. Content writes keys as "time value", or "time value slope" or
/// "time value slopeIn slopeOut", with commas between them; keys without slopes are joined by straight lines.
struct Curve {
    struct Key {
        float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
    };
    enum class Wrap { Clamp, Loop, PingPong };

    std::vector<Key> keys;  ///< by ascending time
    Wrap wrapBefore = Wrap::Clamp;
    Wrap wrapAfter = Wrap::Clamp;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    void AddKey(Key key);
};

}  // namespace engine
