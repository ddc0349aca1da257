#include "core/math/GoldMathUtils.h"

namespace lumenar {
namespace {

constexpr double kSmallestSine = 0.0001;
constexpr double kParallelTolerance = 0.00001;
constexpr float kHalfPi = engine::kPi / 2;
constexpr float kTwoOverPi = 0.63661975f;

Quat WithScaledAxis(Quat q, float scale, float w) { return {q.x * scale, q.y * scale, q.z * scale, w}; }

Quat Blend(float k0, Quat p, float k1, Quat q) {
    return {k0 * p.x + k1 * q.x, k0 * p.y + k1 * q.y, k0 * p.z + k1 * q.z, k0 * p.w + k1 * q.w};
}

}  // namespace

Quat GoldMathUtils::GetQuatLog(Quat q) {
    const float angle = std::abs(q.w) < 1 ? std::acos(q.w) : 0;
    const float sine = std::sin(angle);
    return WithScaledAxis(q, std::abs(sine) > kSmallestSine ? angle / sine : 1, 0);
}

Quat GoldMathUtils::GetQuatExp(Quat q) {
    const float angle = Vec3(q.x, q.y, q.z).Length();
    const float sine = std::sin(angle);
    return WithScaledAxis(q, std::abs(sine) > kSmallestSine ? sine / angle : 1, std::cos(angle));
}

Quat GoldMathUtils::Slerp(Quat p, Quat q, float t) {
    const float cosine = Dot(p, q);
    if (1 + cosine <= kParallelTolerance) {
        // Nearly opposite: turn towards the quaternion perpendicular to p. Its w is p.z, blended like the other
        // components; taken alone it gave a zero quaternion at t = 0, which is no rotation at all.
        const float k0 = std::sin((1 - t) * kHalfPi), k1 = std::sin(t * kHalfPi);
        return Blend(k0, p, k1, {-p.y, p.x, -p.w, p.z});
    }
    if (1 - cosine <= kParallelTolerance) return Blend(1 - t, p, t, q);
    const float angle = std::acos(cosine);
    const float scale = 1 / std::sin(angle);
    return Blend(scale * std::sin((1 - t) * angle), p, scale * std::sin(t * angle), q);
}

Quat GoldMathUtils::GetQuatSquad(float t, Quat q0, Quat q1, Quat a0, Quat a1) {
    return Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), 2 * t * (1 - t));
}

Quat GoldMathUtils::GetSquadIntermediate(Quat q0, Quat q1, Quat q2) {
    const Quat inverse = GetQuatConjugate(q1);
    return q1 * GetQuatExp(Blend(-0.25f, GetQuatLog(inverse * q0), -0.25f, GetQuatLog(inverse * q2)));
}

float GoldMathUtils::Ease(float t, float k1, float k2) {
    const float rampIn = k1 * kTwoOverPi;
    const float rampOut = (1 - k2) * kTwoOverPi;
    const float beforeRampOut = rampIn + k2 - k1;
    const float total = beforeRampOut + rampOut;
    if (t < k1) return k1 == 0 ? 0 : rampIn * (std::sin(t / k1 * kHalfPi - kHalfPi) + 1) / total;
    if (t < k2) return (rampIn + t - k1) / total;
    if (k2 == 1) return 1;
    return (beforeRampOut + rampOut * std::sin((t - k2) / (1 - k2) * kHalfPi)) / total;
}

}  // namespace lumenar
