/*
 * Answers where a runner is, and how it is turned, at a distance along a chain of nodes. Init or
 * Reset must come first, as they store the points and the length of each span that the queries
 * walk through. The same points can also be read as a B-spline, whose measuring writes into the
 * same lengths and total, so the straight queries need a new Reset afterwards.
 */
#include "road/track/curves/Spline.h"

#include "engine/app/Platform.h"
#include "road/track/curves/CurveSampling.h"

namespace lumenar {
namespace {

const Register<Spline> kRegistered;

constexpr int kLengthSteps = 10;
constexpr float kLookAheadFactor = 1.1f;
constexpr float kNodeGuideRadius = 0.5f;

}  // namespace

void Spline::Describe(Type<Spline>& type) {
    type.Field("splineCurveType", &Spline::splineCurveType).Field("nodes", &Spline::nodes);
}

void Spline::Init() {
    std::vector<Vec3> positions;
    for (const Ref<Node> pathNode : nodes) positions.push_back(pathNode->Position());
    Reset(std::move(positions));
}

void Spline::Reset(std::vector<Vec3> pnts) {
    point = std::move(pnts);
    length.assign(point.size(), 0);
    lengthTotal = 0;
    if (point.size() < 2) return;
    // The entry at index 0 stays 0, as no span ends there. Points at 0, 3 and 7 on a line give
    // lengths 0, 3, 4 and a total of 7.
    for (std::size_t i = 1; i < point.size(); ++i) lengthTotal += length[i] = Distance(point[i - 1], point[i]);
    prevCount = static_cast<int>(point.size());
}

SplineTrackInfo Spline::GetPointAtDistance(float distance) const {
    return GetPointAtLineDistance(std::min(distance, lengthTotal));
}

SplineTrackInfo Spline::GetPointAtLineDistance(float distance) const {
    if (point.empty()) return {};
    int end = 0;
    float covered = 0;
    while (distance > covered && end + 1 < std::ssize(point)) covered += length[++end];
    // A distance of 0 or less, or a single point, never enters the loop and gives the first point.
    if (end == 0) return {point.front()};

    // With lengths 0, 3, 4, distance 5 stops at end 2 with 7 covered, so delta is 4 - (7 - 5) = 2
    // past node 1. Distance 9 gives 6, which runs on beyond the last node.
    const float delta = length[end] - (covered - distance);
    return {point[end - 1] + (point[end] - point[end - 1]).Normalized() * delta, end - 1, delta};
}

Quat Spline::GetQuaternionAtDistance(float distance) const {
    if (point.size() < 2) return nodes.empty() ? Quat::Identity() : nodes.front()->Rotation();
    distance = std::min(distance, lengthTotal);
    std::size_t ahead = 1;
    float covered = 0;
    while (covered < distance && ahead + 1 < point.size()) covered += length[ahead++];

    // Two nodes on top of each other make a span of no length; its far node answers rather than not a number.
    const float blend = length[ahead] > 0 ? 1 - (covered - distance) / length[ahead] : 1;
    // At distance 0 the blend is already 1, which gives the rotation of node 1. The checked access
    // throws if Reset was given more points than there are nodes.
    return Lerp(nodes.at(ahead - 1)->Rotation(), nodes.at(ahead)->Rotation(), blend);
}

Vec3 Spline::GetForward(float distance, float totalLen) const {
    const Vec3 here = GetPointAtDistance(distance).position;
    const Vec3 ahead = GetPointAtDistance(std::min(distance * kLookAheadFactor, totalLen)).position;
    // At the end of the path both points coincide, and a zero vector has no direction to
    // normalise.
    return ahead == here ? Vec3::Zero() : (ahead - here).Normalized();
}

Vec3 Spline::GetPoint(int i, float t) const { return BSplinePoint(point, i, t); }

float Spline::CalculateLength() {
    lengthTotal = 0;
    for (int i = kFirstBSplineSegment; IsBSplineSegment(point, i); ++i) {
        // Only the total changes here; the single lengths that GetPointAtCurveDistance searches
        // come from CalculateLengthInSegment.
        lengthTotal += BSplineSegmentLength(point, i, kLengthSteps);
    }
    return lengthTotal;
}

float Spline::CalculateLengthInSegment(int index) {
    const float measured = BSplineSegmentLength(point, index, kLengthSteps);
    if (IsBSplineSegment(point, index)) length[index] = measured;
    return measured;
}

// A distance past the measured segments answers with the curve's end rather than with nothing.
Vec3 Spline::GetPointAtCurveDistance(float distance, float& val) const {
    val = distance < 0 ? 0 : -1;
    if (std::ssize(point) <= kFirstBSplineSegment) return Vec3::Zero();
    if (const auto place = FindCurvePlace(length, kFirstBSplineSegment, distance)) {
        return GetPoint(place->segment, place->t);
    }
    if (distance >= 0) val = 1;
    return GetPoint(static_cast<int>(point.size()) - 2, 1);
}

void Spline::DrawEditorGuides(EditorView& view) {
    if (engine::Platform::IsPlaying() || nodes.size() < 2) return;
    // The nodes are read again at each drawing, so the guides follow a node while it is being
    // moved.
    Init();
    for (std::size_t i = 1; i < point.size(); ++i) view.DrawLine({}, point[i - 1], point[i], Color::Red());
    for (const Vec3 position : point) view.DrawSphere({}, position, kNodeGuideRadius, Color::Green());
}

}  // namespace lumenar
