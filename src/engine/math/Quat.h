#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// A rotation; the identity at first. `a * b` applies b first. The all-zero value of stored records turns nothing.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat Identity() { return {}; }
    /// Degrees, applied z, then x, then y. Positive yaw turns +z to +x.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// The identity for a zero direction.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Each in [0, 360).
    Vec3 EulerAngles() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    /// All zero gives the identity.
    Quat Normalized() const;

    Quat operator*(Quat q) const;
    Quat& operator*=(Quat q) { return *this = *this * q; }
    Vec3 operator*(Vec3 v) const;
    bool operator==(Quat q) const;
};

constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
float Angle(Quat a, Quat b);
/// Normalised, the short way round.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

}  // namespace engine
