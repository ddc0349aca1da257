/*
 * Builds, combines and blends rotations, leaving the quaternion algebra to glm. Directions and
 * angles become quaternions through AngleAxis or a matrix of axes, and the blending functions
 * normalise their results. A quaternion and its negation are the same turn, which Angle and both
 * blends allow for.
 */
#include "engine/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// glm's constructor takes w first, while Quat stores it last.
glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }
Quat FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Rounding noise just below zero must read as 0, not as 360.
float ToWrappedDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Vec3::Up()) * AngleAxis(degrees.x, Vec3::Right()) * AngleAxis(degrees.z, Vec3::Forward());
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    axis = axis.Normalized();
    // Normalized makes an axis shorter than 1e-5 zero, and that gives the identity.
    if (degrees == 0 || axis.SqrLength() == 0) return {};
    return FromGlm(glm::angleAxis(degrees * kDegToRad, ToGlm(axis)));
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward.SqrLength() == 0) return {};
    const Vec3 right = Cross(up, forward).Normalized();
    // With `up` parallel to `forward` there is no right-hand direction, so the shortest turn from
    // +z is taken.
    if (right.SqrLength() == 0) return FromTo(Vec3::Forward(), forward);
    // The columns are where x, y and z end up. Recomputing the middle one lets `up` be slanted
    // towards `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward)))).Normalized();
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = from.Normalized();
    to = to.Normalized();
    Vec3 axis = Cross(from, to).Normalized();
    // Opposite directions have no cross product, yet need a half turn about some perpendicular
    // axis. Up is projected to find one, or Right when `from` is itself nearly vertical.
    if (axis.SqrLength() == 0 && Dot(from, to) < 0) {
        axis = ProjectOnPlane(std::abs(from.y) < 0.99f ? Vec3::Up() : Vec3::Right(), from);
    }
    return AngleAxis(engine::Angle(from, to), axis);
}

Vec3 Quat::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(ToGlm(Normalized()))));
    // m[2] is the turned forward axis, and glm indexes the column first. Pitch is positive looking
    // down, so looking up by 30 degrees reads as 330.
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const double pitch = std::atan2(-m[2][1], cosPitch);
    // Looking straight up or down, yaw and roll are one turn; it is read as yaw.
    if (cosPitch < 1e-5) return {ToWrappedDegrees(pitch), ToWrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {ToWrappedDegrees(pitch), ToWrappedDegrees(std::atan2(m[2][0], m[2][2])),
            ToWrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length < 1e-12f ? Quat{} : Quat{x / length, y / length, z / length, w / length};
}

Quat Quat::operator*(Quat q) const { return FromGlm(ToGlm(*this) * ToGlm(q)); }

Vec3 Quat::operator*(Vec3 v) const {
    const glm::vec3 turned = ToGlm(*this) * ToGlm(v);
    return {turned.x, turned.y, turned.z};
}

bool Quat::operator==(Quat q) const {
    // Unit quaternions match within about 0.16 degrees. The exact test lets values that are not
    // unit length, such as all zero, equal themselves.
    return Dot(*this, q) > 0.999999f || (x == q.x && y == q.y && z == q.z && w == q.w);
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Normalized().Inverse() * b.Normalized();
    // The absolute value picks the shorter of the two ways round, so the result is 0 to 180.
    return 2 * std::atan2(Vec3(turn.x, turn.y, turn.z).Length(), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Sign flips `to` when the two lie in opposite halves, which would otherwise blend the long
    // way round.
    return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * Sign(Dot(from, to)))).Normalized();
}

Quat Slerp(Quat from, Quat to, float t) {
    return FromGlm(glm::slerp(ToGlm(from.Normalized()), ToGlm(to.Normalized()), Clamp01(t))).Normalized();
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    return angle <= maxDegrees || angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

}  // namespace engine
