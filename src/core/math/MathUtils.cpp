/*
 * Pure functions for planes, segments, curves, easing and aiming; apart from the random helpers
 * and the benchmark, results depend only on the arguments. The segment projections all rest on one
 * parameter t, computed once and then applied clamped or unclamped. The aiming code turns
 * interception into a quadratic and picks a usable root, with the 2D form going through the 3D
 * one.
 */
#include "core/math/MathUtils.h"

#include <bit>
#include <chrono>
#include <numeric>

namespace lumenar {
namespace {

// Handles t above 1 here and leaves t below 0 to the engine's clamping Lerp, so 1.5 gives exactly
// `b` and -0.5 gives `a`.
Vec3 ClampedPoint(Vec3 a, Vec3 b, float t) { return t > 1 ? b : engine::Lerp(a, b, t); }

template <class Step>
float SecondsOfRepeating(Step step) {
    constexpr int kIterations = 100'000;
    const auto start = std::chrono::steady_clock::now();
    // Volatile, and fed by each result, so that the compiler cannot drop the loop being timed.
    volatile float value = 10;
    for (int i = 0; i < kIterations; ++i) value = value + step(value);
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

float MathUtils::PointPlaneDistance(Vec3 point, Vec3 planeNormal, Vec3 planePoint) {
    // Equals n·(point - planePoint), positive on the side the normal points to. With normal
    // (0,1,0), a plane at y = 2 and a point at y = 7 this is -2 + 7 = 5.
    return Dot(-planeNormal, planePoint) + Dot(point, planeNormal);
}

engine::Vec4 MathUtils::PlaneEquation(Vec3 planeNormal, Vec3 planePoint) {
    return {planeNormal.x, planeNormal.y, planeNormal.z, Dot(-planeNormal, planePoint)};
}

Vec3 MathUtils::PointPlaneProjection(Vec3 point, Vec3 planeNormal, Vec3 planePoint) {
    return point - planeNormal * PointPlaneDistance(point, planeNormal, planePoint);
}

// Subtracts 2·n·(n, w) from the upper three rows, which mirrors only if a default Mat4 is the
// identity and the normal has length 1. For the plane (0,1,0,-2), y becomes -y + 4, so 5 maps to
// -1.
engine::Mat4 MathUtils::CalculateReflectionMatrix(engine::Vec4 plane) {
    const std::array terms{plane.x, plane.y, plane.z, plane.w};
    engine::Mat4 matrix;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) matrix.At(row, column) -= 2 * terms[row] * terms[column];
    }
    return matrix;
}

float MathUtils::AngleSigned(Vec3 v1, Vec3 v2, Vec3 n) {
    // The lengths of `v1` and `v2` cancel out, but `n` must have length 1 and be perpendicular to
    // both for a true angle.
    return std::atan2(Dot(n, Cross(v1, v2)), Dot(v1, v2)) * engine::kRadToDeg;
}

Vec3 MathUtils::ProjectPointToLineSegment(Vec3 a, Vec3 b, Vec3 p, float& t) {
    // The caller receives the raw t although the point is clamped, and can thus tell that `p` lies
    // beyond an end.
    t = ProjectPointToLineSegmentAndReturnT(a, b, p);
    return ClampedPoint(a, b, t);
}

// A segment of no length answers its start: dividing by its zero length would carry a NaN into the road's points.
float MathUtils::ProjectPointToLineSegmentAndReturnT(Vec3 a, Vec3 b, Vec3 p) {
    const float sqrLength = (b - a).SqrLength();
    // For a = (0,0,0), b = (10,0,0) and p = (15,3,0) this is 150 / 100 = 1.5.
    return sqrLength == 0 ? 0 : Dot(p - a, b - a) / sqrLength;
}

Vec3 MathUtils::ProjectPointToLineSegmentWithoutClamping(Vec3 a, Vec3 b, Vec3 p) {
    return Lerp(a, b, ProjectPointToLineSegmentAndReturnT(a, b, p));
}

Vec3 MathUtils::ProjectPointToLineSegmentIgnoringY(Vec3 a, Vec3 b, Vec3 p, float& t) {
    t = ProjectPointToLineSegmentIgnoringYAndReturnT(a, b, p);
    // The t found on flattened points is applied to the full ones, so the result keeps the
    // segment's height. A vertical segment flattens to no length and yields `a`.
    return ClampedPoint(a, b, t);
}

float MathUtils::ProjectPointToLineSegmentIgnoringYAndReturnT(Vec3 a, Vec3 b, Vec3 p) {
    return ProjectPointToLineSegmentAndReturnT(a.WithY(0), b.WithY(0), p.WithY(0));
}

Vec3 MathUtils::ProjectPointToLineSegmentIgnoringYWithoutClamping(Vec3 a, Vec3 b, Vec3 p) {
    return Lerp(a, b, ProjectPointToLineSegmentIgnoringYAndReturnT(a, b, p));
}

Vec3 MathUtils::BezierInterpolation(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

Vec3 MathUtils::CubicInterpolation(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float x) {
    // Nested form of the cubic: x = 0 leaves `p1`, and at x = 1 the `p0` and `p3` terms cancel to
    // leave `p2`.
    return p1 + 0.5f * x * ((p2 - p0) + x * ((2 * p0 - 5 * p1 + 4 * p2 - p3) + x * (3 * (p1 - p2) + p3 - p0)));
}

Vec3 MathUtils::CubicHermitSpline(Vec3 p0, Vec3 m0, Vec3 p1, Vec3 m1, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (3 * t2 - 2 * t3) * p1 + (t3 - t2) * m1;
}

Vec3 MathUtils::BezierDeCasteljau(Vec3 p0, Vec3 tangentP0, Vec3 tangentP1, Vec3 p1, float t) {
    t = Clamp01(t);
    const Vec3 a = Lerp(p0, tangentP0, t), b = Lerp(tangentP0, tangentP1, t), c = Lerp(tangentP1, p1, t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Color32 MathUtils::Lerp(Color32 a, Color32 b, float t) {
    const auto channel = [t](float from, float to) {
        // Truncates, so halfway from 0 to 255 is 127. The step through int makes values outside 0
        // to 255 wrap: 400 becomes 144.
        return static_cast<std::uint8_t>(static_cast<int>(Lerp(from, to, t)));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Color MathUtils::SmoothStep(Color from, Color to, float t) {
    const float share = engine::SmoothStep(0, 1, t);
    return from * (1 - share) + to * share;
}

Quat MathUtils::RotateTowards(Quat from, Quat to, float maxDegreesDelta) {
    return maxDegreesDelta != 0 && from != to ? engine::RotateTowards(from, to, maxDegreesDelta) : from;
}

// A damped spring whose `currentVelocity` must be kept by the caller between calls. `decay`
// approximates exp(-x) and stays below 1 for any positive step.
float MathUtils::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * drift) * decay;
    const float output = (current - change) + (change + drift) * decay;
    // Both comparisons agree once the target is overshot: from 0 towards 10, an output of 10.2
    // returns 10 and stops the motion.
    const bool hasPassedTarget = (target > current) == (output > target);
    if (hasPassedTarget) currentVelocity = 0;
    return hasPassedTarget ? target : output;
}

Vec3 MathUtils::InsideUnitHemisphere(Vec3 up) {
    const Vec3 point = Random::InsideUnitSphere();
    return point.Normalized() * std::abs(Dot(point, up));
}

std::vector<int> MathUtils::RandomArrayInRange(int min, int max) {
    if (max < min) throw std::invalid_argument("The range ends before it begins");
    const int count = max - min;
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), min);
    // Only swaps are made, so each number stays present exactly once. For 3 to 7 the list starts
    // as 3, 4, 5, 6.
    for (int swaps = Random::Int(2 * count, 3 * count); swaps > 0; --swaps) {
        const int first = Random::Int(0, count);
        std::swap(numbers[first], numbers[Random::Int(0, count)]);
    }
    return numbers;
}

std::optional<std::array<float, 2>> MathUtils::SolveQuadratic(float a, float b, float c) {
    const auto vanishes = [](float value) { return std::abs(value) < 0.000001; };
    // Without a square term the equation is linear, and its one root fills both places; if `b` and
    // `c` vanish too, every x solves it and 0 is answered.
    if (vanishes(a)) {
        if (!vanishes(b)) return std::array{-c / b, -c / b};
        if (vanishes(c)) return std::array{0.0f, 0.0f};
        return std::nullopt;
    }
    const float discriminant = b * b + a * -4 * c;
    // Written as a negation so that a NaN discriminant is rejected too.
    if (!(discriminant >= 0)) return std::nullopt;
    const float root = std::sqrt(discriminant);
    return std::array{(-b - root) / (2 * a), (root - b) / (2 * a)};
}

bool MathUtils::CalculateIntersection(Vec3 srcPos, Vec3 targetPos, Vec3 targetVelocity, float firingSpeed,
                                      Vec3& shootAtPosition) {
    shootAtPosition = Vec3::Zero();
    const Vec3 offset = targetPos - srcPos;
    // Solves |offset + velocity·t| = firingSpeed·t. A target at (10,0,0) moving (0,3,0) against
    // speed 5 gives -16t² + 100 = 0, so t = 2.5 and the aim is (10,7.5,0).
    const auto times = SolveQuadratic(targetVelocity.SqrLength() - firingSpeed * firingSpeed,
                                      2 * Dot(targetVelocity, offset), offset.SqrLength());
    if (!times) return false;
    // A shot faster than the target makes the square term negative, which reverses the order of
    // the roots.
    const auto [earlier, later] = std::ranges::minmax(*times);
    const float time = earlier < 0 ? later : earlier;
    if (time > 0) shootAtPosition = targetPos + targetVelocity * time;
    return time > 0;
}

bool MathUtils::CalculateIntersection(Vec2 srcPos, Vec2 targetPos, Vec2 targetVelocity, float firingSpeed,
                                      Vec2& shootAtPosition) {
    Vec3 aim;
    const bool meets = CalculateIntersection(Vec3(srcPos), Vec3(targetPos), Vec3(targetVelocity), firingSpeed, aim);
    shootAtPosition = aim.XY();
    return meets;
}

float MathUtils::InvSqrt(float x) {
    constexpr std::uint32_t kFirstGuess = 0x5F3759DF;
    // Shifting the bits halves the exponent and subtracting negates it, giving a rough guess that
    // one Newton step then refines; `x` must be positive.
    const auto y = std::bit_cast<float>(kFirstGuess - static_cast<std::uint32_t>(std::bit_cast<std::int32_t>(x) >> 1));
    return y * (y * (x * -0.5f * y) + 1.5f);
}

void MathUtils::BenchmarkInvSqrt() {
    const float slow = SecondsOfRepeating([](float value) { return std::sqrt(value); });
    const float fast = SecondsOfRepeating(InvSqrt);
    engine::Log::Info(fmt::format("Slow time: {} Fast time: {}", engine::ToText(slow), engine::ToText(fast)));
}

}  // namespace lumenar
