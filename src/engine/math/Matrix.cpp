/*
 * Does the matrix work in glm and copies the bits across, which relies on both types holding
 * sixteen floats column by column.
 */
#include "engine/math/Matrix.h"

#include <bit>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::mat4 ToGlm(const Mat4& matrix) { return std::bit_cast<glm::mat4>(matrix.m); }
Mat4 FromGlm(const glm::mat4& matrix) { return {std::bit_cast<std::array<float, 16>>(matrix)}; }

}  // namespace

Mat4 Mat4::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    // Scaling the rotation's columns applies the scale first, then the turn, then the move.
    return FromGlm({glm::vec4(turn[0] * scale.x, 0), glm::vec4(turn[1] * scale.y, 0), glm::vec4(turn[2] * scale.z, 0),
                    glm::vec4(position.x, position.y, position.z, 1)});
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    // LH is left-handed, with +z ahead; NO is a depth from -1 to 1. glm wants radians.
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * kDegToRad, aspect, nearPlane, farPlane));
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Mat4 Mat4::Inverse() const {
    const glm::mat4 matrix = ToGlm(*this);
    // isnormal also turns away infinite, not-a-number and subnormal determinants: a scale of 1e-13
    // on each axis has the determinant 1e-39 and gives the identity.
    return std::isnormal(glm::determinant(matrix)) ? FromGlm(glm::inverse(matrix)) : Mat4{};
}

Mat4 Mat4::operator*(const Mat4& other) const { return FromGlm(ToGlm(*this) * ToGlm(other)); }

Vec4 Mat4::operator*(Vec4 v) const {
    const glm::vec4 result = ToGlm(*this) * glm::vec4(v.x, v.y, v.z, v.w);
    return {result.x, result.y, result.z, result.w};
}

}  // namespace engine
