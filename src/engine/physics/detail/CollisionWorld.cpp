#include "engine/physics/detail/CollisionWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <bit>

#include "engine/physics/detail/Bullet.h"
#include "engine/physics/detail/ContactMatrix.h"
#include "engine/scene/Hooks.h"

namespace engine {
namespace {

/// A leaf is this much larger than its collider, so that one which spins or bobs keeps its place in the tree.
constexpr float kLeafSlack = 0.5f;
/// A leaf reaches this many of its collider's moves ahead.
constexpr float kMovesAhead = 4;

btDbvtVolume ToBox(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

Proxy& ProxyOf(const btDbvtNode& leaf) { return *static_cast<Proxy*>(leaf.data); }

void SortBySerial(std::vector<Proxy*>& proxies) { std::ranges::sort(proxies, {}, &Proxy::serial); }

/// Visits the leaves below `node` whose boxes pass the test.
template <class Test, class Visit>
void Descend(const btDbvtNode& node, const Test& test, const Visit& visit) {
    if (!test(node.volume)) return;
    if (node.isleaf()) return visit(ProxyOf(node));
    Descend(*node.childs[0], test, visit);
    Descend(*node.childs[1], test, visit);
}

}  // namespace

struct CollisionWorld::Trees {
    template <class Test, class Visit>
    void Search(LayerMask layers, const Test& test, const Visit& visit) const {
        for (std::uint32_t left = layers.bits & everUsed.bits; left; left &= left - 1) {
            if (const btDbvtNode* root = byLayer[std::countr_zero(left)].m_root) Descend(*root, test, visit);
        }
    }

    std::array<btDbvt, kLayerCount> byLayer;
    LayerMask everUsed;
};

CollisionWorld& CollisionWorld::Instance() {
    static CollisionWorld world;
    return world;
}

CollisionWorld::CollisionWorld() : trees(std::make_unique<Trees>()) {
    Hooks::SetPoseWatcher([](Node& node) { Instance().NoteChange(node); });
}

CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::Add(Collider& collider) {
    const std::size_t slot = collider.node.Id().index;
    if (slot >= proxiesByNode.size()) proxiesByNode.resize(slot + 1);
    proxiesByNode[slot].push_back(std::make_unique<Proxy>(Proxy{.collider = &collider, .serial = nextSerial++}));
    collider.node->WatchPose();
    NoteChange(*collider.node);
}

void CollisionWorld::Remove(Collider& collider) {
    auto& siblings = proxiesByNode[collider.node.Id().index];
    const auto found = std::ranges::find(siblings, &collider, &Proxy::collider);
    if (found == siblings.end()) return;

    Proxy* proxy = found->get();
    RemoveLeaf(*proxy);
    if (proxy->isStale) std::erase(stale, proxy);
    if (proxy->hasMoved) std::erase(moved, proxy);
    for (Proxy* other : proxy->touching) std::erase(other->touching, proxy);
    siblings.erase(found);
    // The node's place in the object table passes on to objects of every kind, so a list left empty keeps no room:
    // otherwise each place that ever held a collider would keep some, and their number grows with every run.
    if (siblings.empty()) siblings.shrink_to_fit();
}

void CollisionWorld::NoteChange(const Node& node) {
    if (node.Id().index >= proxiesByNode.size()) return;
    for (const auto& proxy : proxiesByNode[node.Id().index]) {
        if (!std::exchange(proxy->isStale, true)) stale.push_back(proxy.get());
    }
}

std::vector<Proxy*> CollisionWorld::Near(const Bounds& region, LayerMask layers) {
    CatchUp();
    const btDbvtVolume wanted = ToBox(region);
    std::vector<Proxy*> found;
    trees->Search(
        layers, [&wanted](const btDbvtVolume& box) { return Intersect(box, wanted); },
        [&found](Proxy& proxy) { found.push_back(&proxy); });
    SortBySerial(found);
    return found;
}

void CollisionWorld::AlongRay(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                              const std::function<float(const Proxy&)>& visit) {
    CatchUp();
    const btVector3 start = ToBullet(origin);
    btVector3 inverse(0, 0, 0);
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    const auto isCrossed = [&](const btDbvtVolume& box) {
        const btVector3 corners[2] = {box.Mins(), box.Maxs()};
        btScalar entry = 0;
        return btRayAabb2(start, inverse, signs, corners, entry, 0, length);
    };
    trees->Search(layers, isCrossed, [&](const Proxy& proxy) { length = visit(proxy); });
}

std::vector<Proxy*> CollisionWorld::TakeMoved() {
    CatchUp();
    for (Proxy* proxy : moved) proxy->hasMoved = false;
    SortBySerial(moved);
    return std::exchange(moved, {});
}

void CollisionWorld::Cover(Proxy& proxy, const Bounds& bounds) {
    btDbvtVolume box = ToBox(bounds);
    if (proxy.leaf && proxy.leaf->volume.Contain(box)) return;

    box.Expand(ToBullet(Vec3::One() * kLeafSlack));
    box.SignedExpand(ToBullet(proxy.motion * kMovesAhead));
    btDbvt& tree = trees->byLayer[proxy.layer];
    if (proxy.leaf) return tree.update(proxy.leaf, box);

    proxy.leaf = tree.insert(box, &proxy);
    // The road arrives in order, which would grow the tree into a list.
    tree.optimizeIncremental(1);
    trees->everUsed = trees->everUsed | LayerMask::Only(proxy.layer);
}

void CollisionWorld::CatchUp() {
    for (Proxy* proxy : stale) Refresh(*proxy);
    stale.clear();
}

void CollisionWorld::Refresh(Proxy& proxy) {
    proxy.isStale = false;
    if (!std::exchange(proxy.hasMoved, true)) moved.push_back(&proxy);

    const int layer = ClampInt(proxy.collider->node->Layer(), 0, kLayerCount - 1);
    if (layer != proxy.layer) RemoveLeaf(proxy);
    proxy.layer = layer;
    proxy.volume = proxy.collider->WorldVolume();
    Cover(proxy, proxy.volume.WorldBounds());
}

void CollisionWorld::RemoveLeaf(Proxy& proxy) {
    if (!proxy.leaf) return;
    btDbvt& tree = trees->byLayer[proxy.layer];
    tree.remove(std::exchange(proxy.leaf, nullptr));
    // A tree keeps where its incremental balancing stopped. An emptied layer starts afresh, so that a scene built again
    // gets the same tree, and the same winner between hits at one distance, as the first time.
    if (!tree.m_root) tree.clear();
}

}  // namespace engine
