#pragma once
#include <cstdint>

namespace lumenar {

/// The small deterministic generator that a segment carries. Seed 0 draws 0 for ever.
class RandomGenerator {
public:
    static constexpr std::uint64_t A = 16807;
    static constexpr std::uint64_t M = 2147483647;

    void Init(int newSeed) { originalSeed = seed = static_cast<std::uint64_t>(newSeed); }
    void Reset() { seed = originalSeed; }
    std::uint64_t NextRandom() { return seed = seed * A % M; }

    // Each of these draws once.
    int randomSeed() { return valueInt(); }
    int valueInt() { return static_cast<int>(NextRandom()); }
    /// From 0 to 1; the highest draws round to 1, so both ranges include `max`.
    float value() { return static_cast<float>(static_cast<double>(NextRandom()) / M); }
    float Range(float min, float max) { return (max - min) * value() + min; }
    int Range(int min, int max) { return min + static_cast<int>(static_cast<float>(max - min) * value()); }

private:
    std::uint64_t originalSeed = 0;
    std::uint64_t seed = 0;
};

}  // namespace lumenar
