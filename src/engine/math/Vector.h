/*
 * Small vectors passed by value, with componentwise arithmetic and the free functions that
 * measure, turn and blend them. Short formulas are inline; longer ones are only declared here, as
 * the turning ones need Quat, whose header includes this one. Vec2 and Vec3 compare with a
 * tolerance, Vec4 exactly. Angles are in degrees.
 */
#pragma once
#include "engine/math/Scalar.h"

namespace engine {

/// Vectors are equal below this squared distance.
inline constexpr float kVectorTolerance = 1e-10f;

struct Vec2 {
    float x = 0, y = 0;

    static constexpr Vec2 Zero() { return {0, 0}; }
    static constexpr Vec2 One() { return {1, 1}; }
    static constexpr Vec2 Up() { return {0, 1}; }
    static constexpr Vec2 Right() { return {1, 0}; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero stays zero.
    Vec2 Normalized() const;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Zero is not caught: the result is infinite or not a number, so test the divisor first, as
    // Vec3::Normalized does.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    // The limit is 1e-5 squared, so points closer than 1e-5 are equal. Equality does not chain: a
    // can equal b and b equal c while a and c differ.
    constexpr bool operator==(Vec2 v) const { return (*this - v).SqrLength() < kVectorTolerance; }
};

/// Left-handed: x right, y up, z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    // Spelled out because the constructors below would otherwise remove the default one.
    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a Vec2 does not turn into a Vec3 unasked where both have an overload, such
    // as Angle or Lerp.
    constexpr explicit Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Back() { return {0, 0, -1}; }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero, or a length below 1e-5, gives zero.
    Vec3 Normalized() const;
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    // Lets a loop run over axes 0 to 2. The index is not checked: anything but 0 and 1 means z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(Vec3 v) const { return (*this - v).SqrLength() < kVectorTolerance; }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    // Drops w without dividing by it.
    constexpr Vec3 XYZ() const { return {x, y, z}; }
    constexpr bool operator==(const Vec4&) const = default;
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
float Angle(Vec2 a, Vec2 b);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
/// Cross(Up, Forward) is Right.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Taken axis by axis, so the result can be neither input: (1, 5, 0) and (3, 2, 0) give (1, 2, 0).
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
// Goes past the ends when t leaves 0 to 1: from 0 to 10, a t of 1.5 gives 15.
constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
/// Degrees, 0 to 180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
// Positive when the cross product points along `axis`: from Forward to Right about Up is 90, and
// the reverse is -90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Turns the direction and interpolates the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
/// Turns by at most `maxDegrees` and keeps the length.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees);
Vec3 Project(Vec3 v, Vec3 onto);
// What is left of `v` without its part along `normal`; a zero normal leaves it unchanged.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
// The normal must have length 1, as it is not normalised here.
Vec3 Reflect(Vec3 v, Vec3 normal);
Vec3 ClampLength(Vec3 v, float maxLength);
// The caller keeps `velocity` between calls, one for each moving value; each call reads and
// updates it.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
