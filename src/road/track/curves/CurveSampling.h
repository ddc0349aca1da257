#pragma once
#include <span>

#include "core/Vocabulary.h"

namespace lumenar {

/// A uniform cubic B-spline has its first segment at this index; segment i is steered by points i - 2 to i + 1.
inline constexpr int kFirstBSplineSegment = 2;

inline bool IsBSplineSegment(std::span<const Vec3> points, int index) {
    return index >= kFirstBSplineSegment && index <= std::ssize(points) - 2;
}

/// Zero where there is no such segment.
inline Vec3 BSplinePoint(std::span<const Vec3> points, int i, float t) {
    if (!IsBSplineSegment(points, i)) return {};
    const float b0 = (((3 - t) * t - 3) * t + 1) / 6;
    const float b1 = ((3 * t - 6) * t * t + 4) / 6;
    const float b2 = (((3 - 3 * t) * t + 3) * t + 1) / 6;
    const float b3 = t * t * t / 6;
    return points[i - 2] * b0 + points[i - 1] * b1 + points[i] * b2 + points[i + 1] * b3;
}

/// The length of the curve `pointAt` from 0 to 1, measured along `steps` chords.
template <class PointAt>
float SampledLength(int steps, const PointAt& pointAt) {
    float length = 0;
    Vec3 previous = pointAt(0.0f);
    for (int step = 1; step <= steps; ++step) {
        const Vec3 next = pointAt(static_cast<float>(step) / static_cast<float>(steps));
        length += Distance(previous, next);
        previous = next;
    }
    return length;
}

/// -1 for an index before the first segment and -2 for one after the last.
inline float BSplineSegmentLength(std::span<const Vec3> points, int index, int steps) {
    if (!IsBSplineSegment(points, index)) return index < kFirstBSplineSegment ? -1 : -2;
    return SampledLength(steps, [&](float t) { return BSplinePoint(points, index, t); });
}

struct CurvePlace {
    int segment = 0;
    float t = 0;
};

/// Where `distance` falls among the segments from `first` up to the last but one entry of `lengths`; none beyond them.
/// A segment of no length answers with its start rather than with not a number.
inline std::optional<CurvePlace> FindCurvePlace(std::span<const float> lengths, int first, float distance) {
    float end = 0;
    for (int segment = first; segment < std::ssize(lengths) - 1; ++segment) {
        const float start = end;
        end += lengths[segment];
        if (end >= distance) return CurvePlace{segment, engine::InverseLerp(start, end, distance)};
    }
    return std::nullopt;
}

}  // namespace lumenar
