#include "engine/tween/Ease.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float BounceIn(float t) {
    // Parabolas of one steepness, each half as wide as the one before.
    constexpr float kSpan = 2.75f;
    const float x = (1 - t) * kSpan;
    const auto hop = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.25f);
    if (x < 2.5f) return hop(2.25f, 0.0625f);
    return hop(2.625f, 0.015625f);
}

/// The "in" form of each family, in the order of Ease. The other two forms mirror it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float fraction) {
    if (fraction <= 0 || fraction >= 1 || ease == Ease::Linear) return Clamp01(fraction);
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    if (index % 3 == 0) return in(fraction);
    if (index % 3 == 1) return 1 - in(1 - fraction);
    return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
}

}  // namespace engine
