/*
 * Evaluates a keyed curve by first wrapping the time into the keyed range, then blending the two
 * keys around it. The binary searches rely on keys sorted by time.
 */
#include "engine/math/Curve.h"

#include "engine/math/Scalar.h"

namespace engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two ends at the same time would otherwise divide by zero.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes left out are 0, so the curve is flat at both ends: from (0, 0) to (1, 1) it gives
    // 0.15625 at 0.25.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time;
    const float length = EndTime() - start;
    if (time < start || time > EndTime()) {
        const Wrap wrap = time < start ? wrapBefore : wrapAfter;
        if (wrap == Wrap::Loop) time = start + Repeat(time - start, length);
        if (wrap == Wrap::PingPong) time = start + PingPong(time - start, length);
    }

    // Finds the first key later than the time, so the span below is above zero even when keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * previous.value + t * span * previous.slopeOut) +
           t * t * ((3 - 2 * t) * next->value - u * span * next->slopeIn);
}

void Curve::AddKey(Key key) { keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key); }

}  // namespace engine
