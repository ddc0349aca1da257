#pragma once
#include <array>

#include "engine/math/Quat.h"

namespace engine {

/// A 4x4 matrix in column-major order, as OpenGL takes it; the identity at first. `a * b` applies b first.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
    /// Projections look along +z and map depth to [-1, 1].
    static Mat4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }
    Vec3 Column(int column) const { return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2]}; }
    Vec3 Translation() const { return Column(3); }

    Vec3 TransformVector(Vec3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    /// Without the perspective division.
    Vec3 TransformPoint(Vec3 p) const { return TransformVector(p) + Translation(); }
    /// A singular matrix gives the identity.
    Mat4 Inverse() const;

    Mat4 operator*(const Mat4& other) const;
    Vec4 operator*(Vec4 v) const;
};

}  // namespace engine
