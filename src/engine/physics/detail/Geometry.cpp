/*
 * Finds the closest points between two segments, or between a segment and a triangle. The triangle
 * case first looks for a crossing, then compares the segment's ends against the triangle and the
 * whole segment against each edge, keeping the smallest gap.
 */
#include "engine/physics/detail/Geometry.h"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/detail/Bullet.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-12f;

// A whole of almost nothing comes from a segment without length or from parallel segments; 0 then
// picks the start.
float Ratio(float part, float whole) { return whole > kTiny ? Clamp01(part / whole) : 0; }

Vec3 NearestOn(const Triangle& triangle, Vec3 point) {
    static btVoronoiSimplexSolver solver;
    const auto& [a, b, c] = triangle.corners;
    btSubSimplexClosestResult result;
    solver.closestPtPointTriangle(ToBullet(point), ToBullet(a), ToBullet(b), ToBullet(c), result);
    const Vec3 nearest = FromBullet(result.m_closestPointOnSimplex);

    // Over the face, project instead: on a long triangle the weighted corners are too coarse to give a true normal.
    const btUsageBitfield used = result.m_usedVertices;
    if (!used.usedVertexA || !used.usedVertexB || !used.usedVertexC) return nearest;
    const Vec3 normal = triangle.Normal();
    return point - normal * Dot(point - a, normal);
}

std::optional<Vec3> Piercing(const LineSegment& segment, const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    const Vec3 normal = Cross(b - a, c - a);
    const float fromSide = Dot(segment.from - a, normal);
    const float toSide = Dot(segment.to - a, normal);
    // Both ends on one side, or an end exactly on the plane, is no crossing. Past this line the
    // signs differ, so the divisor below can't be zero.
    if (fromSide * toSide >= 0) return std::nullopt;

    // The signed distances give the share of the way: 3 and -1 put the point at 3 / 4.
    const Vec3 point = Lerp(segment.from, segment.to, fromSide / (fromSide - toSide));
    const auto within = [&](Vec3 from, Vec3 to) { return Dot(Cross(to - from, point - from), normal) >= 0; };
    return within(a, b) && within(b, c) && within(c, a) ? std::optional(point) : std::nullopt;
}

}  // namespace

Vec3 Triangle::Normal() const {
    const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    return normal.SqrLength() > kTiny ? normal / normal.Length() : Vec3::Zero();
}

Nearest NearestPoints(const LineSegment& first, const LineSegment& second) {
    const Vec3 u = first.to - first.from, v = second.to - second.from, between = second.from - first.from;
    const float uu = Dot(u, u), vv = Dot(v, v), uv = Dot(u, v);
    const float alongU = Dot(u, between), alongV = Dot(v, between);

    // This is the best place on the first segment if the second were an endless line. Clamping t
    // can make it wrong, so s is solved again from the final t.
    const float onLine = Ratio(alongU * vv - alongV * uv, uu * vv - uv * uv);
    const float t = Ratio(onLine * uv - alongV, vv);
    const float s = Ratio(t * uv + alongU, uu);
    return {first.from + u * s, second.from + v * t};
}

Nearest NearestPoints(const LineSegment& segment, const Triangle& triangle) {
    if (const auto point = Piercing(segment, triangle)) return {*point, *point};

    Nearest best{segment.from, NearestOn(triangle, segment.from)};
    const auto consider = [&best](const Nearest& other) {
        // The margin lets an earlier candidate win a near tie, so rounding doesn't replace an
        // end's result with an edge's.
        if (other.Gap().SqrLength() < best.Gap().SqrLength() - 1e-6f) best = other;
    };
    consider({segment.to, NearestOn(triangle, segment.to)});
    for (int i = 0; i < 3; ++i) {
        consider(NearestPoints(segment, LineSegment{triangle.corners[i], triangle.corners[(i + 1) % 3]}));
    }
    return best;
}

}  // namespace engine
