/*
 * Rounds, wraps and eases single floats. The angle functions build on Repeat to find the shorter
 * way round, and the stepping functions return the target itself once it is within reach, so they
 * do not jitter around it.
 */
#include "engine/math/Scalar.h"

namespace engine {
namespace {

int Saturate(float whole) {
    // This is 2 to the 31st. The largest int has no exact float, so the test is against the next
    // value up.
    constexpr float kLimit = 2147483648.0f;
    if (std::isnan(whole)) return 0;
    if (whole >= kLimit) return std::numeric_limits<int>::max();
    return static_cast<int>(std::max(whole, -kLimit));
}

}  // namespace

int RoundToInt(float value) { return Saturate(std::nearbyint(value)); }

int FloorToInt(float value) { return Saturate(std::floor(value)); }

int CeilToInt(float value) { return Saturate(std::ceil(value)); }

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value; the smallest normal float takes over near zero.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
    // Floor makes negatives wrap upwards: Repeat(-30, 360) is 330. The clamp catches rounding.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

// PingPong(3, 2) wraps 3 into 0 to 4, then folds it back to 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxStep ? target : current + Sign(turn) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    // The spring is solved exactly for the step, so long frames do not make it unstable.
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * drift) * decay;
    const float newOffset = (offset + drift) * decay;
    if (offset * newOffset >= 0) return target + newOffset;
    // The offset changed sign, so the target was passed: stop there.
    velocity = 0;
    return target;
}

}  // namespace engine
