/*
 * Builds the six planes once from the camera's matrices, node and clip distances, so a Frustum
 * doesn't follow a camera that moves later. Touches then tests a box against them one by one.
 */
#include "engine/render/Frustum.h"

#include "engine/render/Camera.h"

namespace engine {

Frustum::Frustum(const Camera& camera) : mask(camera.mask) {
    const Mat4 clip = camera.ProjectionMatrix() * camera.ViewMatrix();
    for (int i = 0; i < 4; ++i) {
        // In clip space a visible point has x and y between -w and w. So i = 0 gives w + x >= 0, i
        // = 1 gives w - x >= 0, and 2 and 3 do the same for y.
        const auto term = [&](int column) { return clip.At(3, column) + (i % 2 ? -1 : 1) * clip.At(i / 2, column); };
        planes[i] = {term(0), term(1), term(2), term(3)};
    }
    // Taken from the matrix, the far plane would be a difference of nearly equal numbers.
    const Vec3 forward = camera.node->Forward();
    const float depth = Dot(forward, camera.node->Position());
    planes[4] = {forward.x, forward.y, forward.z, -depth - camera.nearClip};
    planes[5] = {-forward.x, -forward.y, -forward.z, depth + camera.farClip};
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // How far the box extends along the normal. The side planes aren't normalised, which
        // doesn't matter as only the sign of the sum is used.
        const float reach = Dot(bounds.extents, Vec3{std::abs(plane.x), std::abs(plane.y), std::abs(plane.z)});
        return Dot(plane.XYZ(), bounds.center) + plane.w + reach >= 0;
    });
}

}  // namespace engine
