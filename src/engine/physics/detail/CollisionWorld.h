#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Volume.h"

struct btDbvtNode;

namespace engine {

/// What the collision world knows of one enabled collider.
struct Proxy {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;  ///< rises with each enabling; it orders whatever would otherwise tie
    Volume volume;
    int layer = 0;
    btDbvtNode* leaf = nullptr;

    bool isStale = false;   ///< the volume lags behind the node
    bool hasMoved = false;  ///< since contacts were last looked for
    std::optional<Vec3> lastCenter;
    Vec3 motion;  ///< of this frame, while contacts are being looked for
    std::vector<Proxy*> touching;
};

/// Mirrors the enabled colliders in one bounding-box tree for each layer. A node that moves only leaves a note; the
/// next question catches up with the notes, so what stands still costs nothing.
class CollisionWorld {
public:
    static CollisionWorld& Instance();

    CollisionWorld();
    ~CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChange(const Node& node);

    /// The colliders that may reach into the region, by serial.
    std::vector<Proxy*> Near(const Bounds& region, LayerMask layers);
    /// Visits the colliders that the ray may hit. `visit` returns the length of ray that is still of interest.
    void AlongRay(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                  const std::function<float(const Proxy&)>& visit);

    /// The colliders that moved, changed or were enabled since the last call, by serial.
    std::vector<Proxy*> TakeMoved();
    /// Makes sure that Near finds the collider anywhere in `bounds`.
    void Cover(Proxy& proxy, const Bounds& bounds);

private:
    struct Trees;

    void CatchUp();
    void Refresh(Proxy& proxy);
    void RemoveLeaf(Proxy& proxy);

    std::unique_ptr<Trees> trees;
    std::vector<std::vector<std::unique_ptr<Proxy>>> proxiesByNode;  ///< by the index of the node's id
    std::vector<Proxy*> stale;
    std::vector<Proxy*> moved;
    std::uint64_t nextSerial = 0;
};

}  // namespace engine
