/*
 * Measures a curve through point nodes and answers which pose lies at a given distance.
 * UpdatePoints reads the poses, then fills one length per segment and their sum;
 * GetPointAtDistance searches those lengths and hands the segment and its fraction to the curve
 * kind. The two kinds differ in their formula, in the space of their poses and in their range of
 * segments, which FirstSegment and EndSegment state.
 */
#include "road/track/curves/SRSpline.h"

#include <numeric>

#include "core/math/MathUtils.h"
#include "road/track/curves/CurveSampling.h"

namespace lumenar {

void SRSampledSpline::UpdatePoints(std::span<const Ref<Node>> points) {
    if (points.empty()) return;
    // A missing point leaves the curve as it was, poses and lengths alike, rather than half read.
    if (std::ranges::any_of(points, [](Ref<Node> point) { return !point; })) {
        engine::Log::Warning("Some Error in points!");
        return;
    }
    pointPoses.clear();
    pointRots.clear();
    for (const Ref<Node> point : points) AddPose(*point);

    // Too few points for a segment measure 0, rather than keeping the length of the curve they replace.
    segmentLens.assign(points.size(), 0);
    // All poses must be in before this loop, since a segment also depends on points after it. Four
    // B-spline points give segment 2 alone; three give none.
    for (int index = FirstSegment(); index <= EndSegment(); ++index) CalculateSegmentLength(index);
    CalculateTotalLength();
}

float SRSampledSpline::CalculateTotalLength() {
    return totalLength = std::accumulate(segmentLens.begin(), segmentLens.end(), 0.0f);
}

Quat SRSampledSpline::GetPointRotation(int i, float t) const {
    return i >= 1 && i < PointCount() - 1 ? Lerp(pointRots[i], pointRots[i + 1], t) : Quat::Identity();
}

void SRSampledSpline::GetPointAtDistance(float distance, Vec3& pos, Quat& rot) const {
    if (PointCount() <= FirstSegment()) {
        pos = Vec3::Zero();
        rot = Quat::Identity();
        return;
    }
    if (distance < 0) {
        pos = GetPoint(FirstSegment(), 0);
        rot = GetPointRotation(FirstSegment(), 0);
        return;
    }
    const CurvePlace end{EndSegment(), 1};
    // With B-spline lengths of 4 and 6 for segments 2 and 3, distance 7 falls in segment 3 at (7 -
    // 4) / 6 = 0.5.
    const CurvePlace place = FindCurvePlace(segmentLens, FirstSegment(), distance).value_or(end);
    pos = GetPoint(place.segment, place.t);
    rot = GetPointRotation(place.segment, place.t);
}

Vec3 SRCubicBSpline::GetPoint(int i, float t) const { return BSplinePoint(pointPoses, i, t); }

float SRCubicBSpline::CalculateSegmentLength(int index) {
    const float length = BSplineSegmentLength(pointPoses, index, lengthStep);
    // The negative codes for a missing segment are returned but not stored, as they would spoil
    // the total.
    if (IsBSplineSegment(pointPoses, index)) segmentLens[index] = length;
    return length;
}

void SRCubicBSpline::AddPose(const Node& point) {
    pointPoses.push_back(point.LocalPosition());
    pointRots.push_back(point.LocalRotation());
}

int SRCubicBSpline::FirstSegment() const { return kFirstBSplineSegment; }

Vec3 SRHermiteSpline::GetPoint(int i, float t) const {
    if (i > PointCount() - 2) return pointPoses.empty() ? Vec3::Zero() : pointPoses.back();
    const Vec3 from = pointPoses.at(i);
    const Vec3 to = pointPoses[i + 1];
    // Tangents as long as the chord keep the bend in proportion to the spacing of the points.
    const Vec3 tangent = Vec3::Forward() * Distance(from, to);
    return MathUtils::CubicHermitSpline(from, pointRots[i] * tangent, to, pointRots[i + 1] * tangent, t);
}

float SRHermiteSpline::CalculateSegmentLength(int index) {
    return segmentLens.at(index) = SampledLength(lengthStep, [&](float t) { return GetPoint(index, t); });
}

void SRHermiteSpline::AddPose(const Node& point) {
    // Position and rotation must be taken into the same space, or the points would face the wrong
    // way along the curve.
    pointPoses.push_back(space ? space->InverseTransformPoint(point.Position()) : point.Position());
    pointRots.push_back(space ? space->Rotation().Inverse() * point.Rotation() : point.Rotation());
}

const SRSplineFactory& SRSplineFactory::Instance() {
    static const SRSplineFactory instance;
    return instance;
}

std::shared_ptr<ISRSpline> SRSplineFactory::GetInstance(SRSplineType type, Ref<Node> space) const {
    // Only the Hermite kind uses the space; the B-spline reads local poses.
    if (type == SRSplineType::Hermit) return std::make_shared<SRHermiteSpline>(space);
    return std::make_shared<SRCubicBSpline>();
}

}  // namespace lumenar
