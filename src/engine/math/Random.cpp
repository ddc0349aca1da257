/*
 * Derives its numbers from one 64-bit state, so equal seeds and equal calls in the same order
 * repeat a sequence.
 */
#include "engine/math/Random.h"

namespace engine {

// SplitMix64. The standard distributions are not used because their results differ between libraries.
std::uint64_t RandomStream::Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int RandomStream::Int(int low, int high) {
    // Avoids a remainder by zero, and draws nothing from the stream.
    if (low == high) return low;
    // In 64 bits because the difference of two ints can overflow an int. With low above high it
    // counts down: Int(5, 2) gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{high} - low;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float RandomStream::Float(float low, float high) {
    // The top 24 bits fit a float exactly, and their largest value divides to exactly 1.
    constexpr float kLargest = (1 << 24) - 1;
    return LerpUnclamped(low, high, static_cast<float>(Next() >> 40) / kLargest);
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Float(0, 2 * kPi);
    // The root spreads points evenly over the area; without it they would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Float());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Float());
}

Vec3 RandomStream::OnUnitSphere() {
    const float angle = Float(0, 2 * kPi);
    const float height = Float(-1, 1);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace engine
