#pragma once
#include <array>
#include <optional>
#include <vector>

#include "core/Vocabulary.h"

namespace lumenar {

/// Geometry, curves and aiming. Unlike the engine's, the interpolations here do not clamp their factor.
class MathUtils {
public:
    static Quat QuaternionFromMatrix(const engine::Mat4& m) { return Quat::LookRotation(m.Column(2), m.Column(1)); }
    /// Only the midpoint of the lines' first points.
    static Vec3 LineIntersection(Vec3 a1, Vec3 /*a2*/, Vec3 b1, Vec3 /*b2*/) { return Lerp(a1, b1, 0.5f); }
    /// Signed; the normal must have length 1.
    static float PointPlaneDistance(Vec3 point, Vec3 planeNormal, Vec3 planePoint);
    static engine::Vec4 PlaneEquation(Vec3 planeNormal, Vec3 planePoint);
    static Vec3 PointPlaneProjection(Vec3 point, Vec3 planeNormal, Vec3 planePoint);
    static engine::Mat4 CalculateReflectionMatrix(engine::Vec4 plane);
    /// Degrees about `n`.
    static float AngleSigned(Vec3 v1, Vec3 v2, Vec3 n);
    static float SqrMagnitude(float dx, float dy) { return dx * dx + dy * dy; }
    static float GetMaxComponent(Vec3 v) {
        return v.x > v.y ? (v.x > v.z ? v.x : v.z) : (v.y > v.z ? v.y : v.z);
    }
    static engine::Bounds NewBounds(Vec3 center, Vec3 size) { return {center, Max(size, -size) / 2}; }

    /// Projections of `p` onto the segment from `a` to `b`. The parameter is 0 at `a` and 1 at `b`, is never clamped,
    /// and is 0 for a segment without length. "IgnoringY" finds it as seen from above.
    static Vec3 ProjectPointToLineSegment(Vec3 a, Vec3 b, Vec3 p, float& t);
    static float ProjectPointToLineSegmentAndReturnT(Vec3 a, Vec3 b, Vec3 p);
    static Vec3 ProjectPointToLineSegmentWithoutClamping(Vec3 a, Vec3 b, Vec3 p);
    static Vec3 ProjectPointToLineSegmentIgnoringY(Vec3 a, Vec3 b, Vec3 p, float& t);
    static float ProjectPointToLineSegmentIgnoringYAndReturnT(Vec3 a, Vec3 b, Vec3 p);
    static Vec3 ProjectPointToLineSegmentIgnoringYWithoutClamping(Vec3 a, Vec3 b, Vec3 p);

    /// Quadratic.
    static Vec3 BezierInterpolation(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    /// Catmull-Rom, from `p1` to `p2`.
    static Vec3 CubicInterpolation(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float x);
    static Vec3 CubicHermitSpline(Vec3 p0, Vec3 m0, Vec3 p1, Vec3 m1, float t);
    /// Cubic; this one clamps `t`.
    static Vec3 BezierDeCasteljau(Vec3 p0, Vec3 tangentP0, Vec3 tangentP1, Vec3 p1, float t);
    static Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
    static Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
    static float Lerp(float from, float to, float t) { return from + (to - from) * t; }
    static Color32 Lerp(Color32 a, Color32 b, float t);
    static Color SmoothStep(Color from, Color to, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegreesDelta);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = engine::kInfinity, float deltaTime = Time::Delta());

    static int RandomSign() { return Random::Float() < 0.5f ? -1 : 1; }
    /// A random direction, scaled by how far it leans along `up`; it may point either way.
    static Vec3 InsideUnitHemisphere(Vec3 up = Vec3::Up());
    /// The numbers from `min` up to but without `max`, shuffled. Throws when `max` is below `min`.
    static std::vector<int> RandomArrayInRange(int min, int max);

    /// The roots of a x^2 + b x + c; for a > 0 the smaller comes first.
    static std::optional<std::array<float, 2>> SolveQuadratic(float a, float b, float c);
    /// Where to aim so that a shot meets a target of constant velocity. False, and zero, when it never can.
    static bool CalculateIntersection(Vec3 srcPos, Vec3 targetPos, Vec3 targetVelocity, float firingSpeed,
                                      Vec3& shootAtPosition);
    static bool CalculateIntersection(Vec2 srcPos, Vec2 targetPos, Vec2 targetVelocity, float firingSpeed,
                                      Vec2& shootAtPosition);

    /// Good to a few thousandths.
    static float InvSqrt(float x);
    /// Logs how `InvSqrt` compares with the square root.
    static void BenchmarkInvSqrt();
};

/// The road and the game's scripts know the same toolbox under names of their own.
using RoadSystemMathUtils = MathUtils;
namespace scripts {
using MathUtils = lumenar::MathUtils;
}

}  // namespace lumenar
