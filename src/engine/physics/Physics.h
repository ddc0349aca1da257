#pragma once
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

struct RayHit {
    Ref<Collider> collider;
    Ref<Node> node;  ///< the collider's
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    std::shared_ptr<Mesh> mesh;  ///< null unless a MeshCollider was hit
};

/// Questions to the scene's colliders. They see every move made so far, and triggers too. A ray passes out of the
/// collider it starts in, and one without a direction hits nothing.
class Physics {
public:
    /// All but "IgnoreRaycast".
    static LayerMask DefaultLayers();

    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                         LayerMask layers = DefaultLayers());
    /// One hit for each collider, nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                          LayerMask layers = DefaultLayers());
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = DefaultLayers());
    /// In the order in which the colliders were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = DefaultLayers());
};

}  // namespace engine
