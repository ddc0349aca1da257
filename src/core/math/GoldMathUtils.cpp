#include "core/math/GoldMathUtils.h"

namespace lumenar {
namespace {

constexpr double kSmallestSine = 0.0001;
constexpr double kParallelTolerance = 0.00001;
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = kPi * 0.5f;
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
    const Quat l0 = GetQuatLog(inverse * q0), l2 = GetQuatLog(inverse * q2);
    const Quat s{(l0.x + l2.x) * -0.25f, (l0.y + l2.y) * -0.25f, (l0.z + l2.z) * -0.25f, (l0.w + l2.w) * -0.25f};
    return q1 * GetQuatExp(s);
}

float GoldMathUtils::Ease(float t, float k1, float k2) {
    const float rampOut = 1 - k2;
    const float rampIn = 2 * k1 / kPi;
    const float total = rampOut * 2 / kPi + (rampIn + k2 - k1);
    float v = 0;
    if (t < k1) {
        // Without a ramp-in, t / k1 would be infinite and the curve not a number.
        v = k1 == 0 ? 0 : k1 * kTwoOverPi * (std::sin(t / k1 * kPi * 0.5f - 1.5707964f) + 1);
    } else if (t < k2) {
        v = rampIn + t - k1;
    } else {
        // Without a ramp-out the curve has arrived: (t - k2) / 0 is not a number.
        if (rampOut == 0) return 1;
        v = rampIn + k2 - k1 + rampOut * kTwoOverPi * std::sin((t - k2) / rampOut * kPi * 0.5f);
    }
    return v / total;
}

}  // namespace lumenar
