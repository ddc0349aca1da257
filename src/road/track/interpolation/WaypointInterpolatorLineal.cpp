#include "road/track/interpolation/WaypointInterpolatorLineal.h"

namespace lumenar {
namespace {

/// Stands in for the sine of a corner that turns right back, which has no apex; any other corner keeps its own.
constexpr float kMinMitreSine = 1e-3f;

struct Leg {
    TrackWaypoint start;
    TrackWaypoint end;
    float turn = 0;  ///< at the start: positive to the right, negative to the left

    bool StartsWithCorner() const { return turn != 0; }
    float Length() const { return Distance(start.position, end.position); }
    Vec3 Inner(const TrackWaypoint& at) const { return turn > 0 ? at.positionRight() : at.positionLeft(); }
    Vec3 Outer(const TrackWaypoint& at) const { return turn > 0 ? at.positionLeft() : at.positionRight(); }
};

/// A waypoint with only the cross-section of `look`; its distances and the rest stay zero.
TrackWaypoint Placed(const TrackWaypoint& look, Vec3 position, Quat rotation) {
    TrackWaypoint placed;
    placed.position = position;
    placed.rotation = rotation;
    placed.halfWidth = look.halfWidth;
    placed.height = look.height;
    placed.leftSegment = look.leftSegment;
    placed.rightSegment = look.rightSegment;
    placed.trackColor = look.trackColor;
    placed.sidewallColor = look.sidewallColor;
    placed.dontTrackCamera = look.dontTrackCamera;
    return placed;
}

std::vector<Leg> LayLegs(std::span<const TrackWaypoint> waypoints) {
    std::vector<Leg> legs{{waypoints[0], waypoints[1]}};
    for (std::size_t i = 1; i + 1 < waypoints.size(); ++i) {
        const TrackWaypoint& corner = waypoints[i];
        const TrackWaypoint& next = waypoints[i + 1];
        Leg leg;
        leg.turn = Dot(waypoints[i - 1].tangent(), (next.position - corner.position).Normalized());
        if (leg.StartsWithCorner()) {
            const Quat rotation = Quat::LookRotation(leg.Inner(next) - leg.Inner(corner));
            const Vec3 toInnerEdge = rotation * Vec3::Right() * (engine::Sign(leg.turn) * corner.halfWidth);
            leg.start = Placed(corner, leg.Inner(corner) - toInnerEdge, rotation);
        } else {
            leg.start = legs.back().end;
        }
        leg.end = Placed(next, next.position, leg.start.rotation);
        legs.push_back(leg);
    }
    return legs;
}

/// The waypoint that spans the corner from its inner point to where the two outer edges meet.
TrackWaypoint Mitre(const Leg& before, const Leg& leg, const TrackWaypoint& corner) {
    const Vec3 inner = leg.Inner(leg.start);
    const float angle = Angle(leg.Inner(before.start) - leg.Inner(before.end), leg.Inner(leg.end) - inner);
    const float halfSine = std::sin(angle * 0.5f * engine::kDegToRad);
    const float sine = halfSine > 0 ? halfSine : kMinMitreSine;
    const float reach = Distance(leg.Outer(before.end), leg.Outer(leg.start)) * 0.5f / sine;
    const Vec3 apex = leg.Outer(before.end) + before.end.forward() * reach;

    TrackWaypoint mitre = Placed(corner, (apex + inner) / 2, Slerp(before.end.rotation, leg.start.rotation, 0.5f));
    mitre.halfWidth = Distance(apex, inner) * 0.5f;
    return mitre;
}

}  // namespace

std::vector<TrackWaypoint> WaypointInterpolatorLineal::Generate(std::span<TrackWaypoint> waypoints, int resolution,
                                                                bool) const {
    if (waypoints.size() < 2) return {};
    const std::vector<Leg> legs = LayLegs(waypoints);

    std::size_t count = 1;
    for (const Leg& leg : legs) count += StepCount(leg.Length(), resolution) + (leg.StartsWithCorner() ? 2 : 0);
    std::vector<TrackWaypoint> points;
    points.reserve(count);

    float distance = 0;
    const auto emit = [&](const TrackWaypoint& point) { points.emplace_back(point).trackDistanceAbsolute = distance; };
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const Leg& leg = legs[i];
        if (leg.StartsWithCorner()) {
            emit(legs[i - 1].end);
            emit(Mitre(legs[i - 1], leg, waypoints[i]));
            distance += Distance(points.back().position, leg.start.position);
        }
        waypoints[i].interpolatedStartAt = static_cast<int>(points.size());

        const int steps = StepCount(leg.Length(), resolution);
        const Vec3 step = (leg.end.position - leg.start.position) / static_cast<float>(steps);
        Vec3 position = leg.start.position;
        float u = 0;
        for (int k = 0; k < steps; ++k) {
            TrackWaypoint point = BlendCrossSection(leg.start, leg.end, u);
            point.position = position;
            point.rotation = Slerp(leg.start.rotation, leg.end.rotation, u);
            emit(point);
            position += step;
            distance += step.Length();
            u += 1.0f / static_cast<float>(steps);
        }
    }
    emit(legs.back().end);

    NormalizeTrackDistance(distance, waypoints, points);
    points.front() = waypoints.front();
    // The end comes last, even on a road of one point; with no length the normalisation leaves it, so it is set here.
    points.back() = legs.back().end;
    points.back().trackDistanceNormalized = 1;
    points.back().trackDistanceAbsolute = distance;
    return points;
}

}  // namespace lumenar
