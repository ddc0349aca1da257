#pragma once
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

/// A stream of random numbers. Things that only decorate own one, so that drawing never changes a game.
class RandomStream {
public:
    RandomStream() = default;
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    /// From `low` up to but without `high`; `low` when the two are equal.
    int Int(int low, int high);
    /// Both ends included.
    float Float(float low = 0, float high = 1);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state = 0;
};

/// The game's one generator.
class Random {
public:
    static void Seed(std::uint64_t seed) { stream = RandomStream(seed); }

    static int Int(int low, int high) { return stream.Int(low, high); }
    static float Float(float low = 0, float high = 1) { return stream.Float(low, high); }
    static Vec2 InsideUnitCircle() { return stream.InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return stream.InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return stream.OnUnitSphere(); }

private:
    static inline RandomStream stream;
};

}  // namespace engine
