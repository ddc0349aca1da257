/*
 * Implements the vector functions that need roots, angles or rotations. The Vec2 versions go
 * through Vec3 with z at 0, and the turning functions go through Quat, so both share the same
 * handling of short vectors.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quat.h"

namespace engine {
namespace {

constexpr float kShortest = 1e-5f;

}  // namespace

Vec2 Vec2::Normalized() const { return Vec3(*this).Normalized().XY(); }

Vec3 Vec3::Normalized() const {
    const float length = Length();
    return length > kShortest ? *this / length : Vec3{};
}

float Angle(Vec2 a, Vec2 b) { return Angle(Vec3(a), Vec3(b)); }

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) { return MoveTowards(Vec3(current), Vec3(target), maxStep).XY(); }

float Angle(Vec3 a, Vec3 b) {
    if (a.SqrLength() == 0 || b.SqrLength() == 0) return 0;
    // Both arguments scale with the two lengths, so nothing needs normalising, and the result
    // stays accurate near 0 and 180 degrees.
    return std::atan2(Cross(a, b).Length(), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The test for zero matters when maxStep is negative, which moves away from the target.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    // Vectors this short have no usable direction, so they blend in a straight line.
    if (from.Length() < kShortest || to.Length() < kShortest) return Lerp(from, to, t);
    return Slerp(Quat{}, Quat::FromTo(from, to), t) * from.Normalized() * Lerp(from.Length(), to.Length(), t);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees) {
    // Only the target's direction counts.
    return RotateTowards(Quat{}, Quat::FromTo(current, target), maxDegrees) * current;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = onto.Normalized();
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec3 Reflect(Vec3 v, Vec3 normal) { return v - normal * (2 * Dot(v, normal)); }

Vec3 ClampLength(Vec3 v, float maxLength) { return v.Length() > maxLength ? v.Normalized() * maxLength : v; }

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        // The axes settle independently, so one may stop before the others.
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}

}  // namespace engine
