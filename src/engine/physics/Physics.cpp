/*
 * Answers ray and overlap queries in two stages: the collision world narrows the colliders down by
 * their boxes, then each one's exact volume is tested. Both ray searches go through Cast, whose
 * callback decides how much of the ray still matters. Candidates point at proxies and become
 * RayHits only once the search is over.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/detail/CollisionWorld.h"

namespace engine {
namespace {

struct Candidate {
    const Proxy* proxy;
    SurfaceHit hit;

    bool operator<(const Candidate& other) const {
        // Hits at the same distance are ordered by serial, so the collider enabled earlier comes
        // first.
        return std::pair(hit.distance, proxy->serial) < std::pair(other.hit.distance, other.proxy->serial);
    }

    RayHit ToRayHit() const {
        const Ref<Collider> collider = proxy->collider;
        const auto meshCollider = collider.As<MeshCollider>();
        auto mesh = meshCollider ? meshCollider->GetMesh() : nullptr;
        return {collider, collider->node, hit.point, hit.normal, hit.distance, std::move(mesh)};
    }
};

/// `found` returns how far the search still has to look.
template <class Found>
void Cast(const Ray& ray, float length, LayerMask layers, const Found& found) {
    const Vec3 direction = ray.direction.Normalized();
    // The negated comparison turns away a NaN length as well as zero and negative ones; an
    // infinite length passes.
    if (direction == Vec3::Zero() || !direction.IsFinite() || !ray.origin.IsFinite() || !(length > 0)) return;
    CollisionWorld::Instance().AlongRay(ray.origin, direction, length, layers, [&](const Proxy& proxy) {
        // Shortening the length affects both the boxes still to be visited and the volume tests
        // still to come.
        if (const auto hit = proxy.volume.Cast(ray.origin, direction, length)) length = found(Candidate{&proxy, *hit});
        return length;
    });
}

}  // namespace

LayerMask Physics::DefaultLayers() {
    static const LayerMask layers = ~LayerMask::Only(Layers::Index("IgnoreRaycast"));
    return layers;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<Candidate> nearest;
    Cast(ray, maxDistance, layers, [&nearest](const Candidate& candidate) {
        if (!nearest || candidate < *nearest) nearest = candidate;
        // After a hit at 8 and then one at 3, the rest of the search looks no further than 3.
        return nearest->hit.distance;
    });
    return nearest ? std::optional(nearest->ToRayHit()) : std::nullopt;
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<Candidate> candidates;
    Cast(ray, maxDistance, layers, [&](const Candidate& candidate) {
        candidates.push_back(candidate);
        // Keeps the full length, since a hit must not hide the colliders behind it.
        return maxDistance;
    });
    std::sort(candidates.begin(), candidates.end());
    std::vector<RayHit> hits;
    for (const Candidate& candidate : candidates) hits.push_back(candidate.ToRayHit());
    return hits;
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    // Two equal points give a length of 0, which Cast turns away.
    return Raycast({from, to - from}, Distance(from, to), layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Volume sphere = Volume::Round(center, radius);
    std::vector<Ref<Collider>> found;
    for (const Proxy* proxy : CollisionWorld::Instance().Near(sphere.WorldBounds(), layers)) {
        // Near goes by tree boxes that are larger than their colliders, so some of what it returns
        // may not touch the sphere.
        if (sphere.Touches(proxy->volume)) found.emplace_back(proxy->collider);
    }
    return found;
}

}  // namespace engine
