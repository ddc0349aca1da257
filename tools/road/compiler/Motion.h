#pragma once
#include "road/compiler/Names.h"
#include "road/compiler/Site.h"
#include "road/data/records/ObstacleRecords.h"

namespace lumenar::roads {

/// What a `move` statement says. Obstacles, containers and paths each store it under keys of their own.
struct Motion {
    MoveKind kind = kStill;
    Vec3 target;              ///< of a two-point move: turned with the object, not scaled
    std::vector<Vec3> nodes;  ///< of a path: in the object's space, from its own place
    Vec3 inverseScale;
    float speed = 0;
    float jumpTime = 0;          ///< above 0, a two-point move is one jump
    std::optional<float> start;  ///< the hero's distance that starts it
    bool loops = false, isClosed = false, vanishes = false;

    Motion(Command& command, const Site& site, const Placement& object);

    void StoreIn(ObstacleComponentFieldInfoData& obstacle) const;
    void StoreIn(ObstacleContainerFieldInfoData& container) const;
    void StoreIn(BaseMovePathInfoData& path) const;
};

/// These reject a motion that the game cannot run, however its fields were set, and fill in missing node rotations.
void FinishMotion(ObstacleComponentFieldInfoData& obstacle);
void FinishMotion(ObstacleContainerFieldInfoData& container);
void FinishMotion(BaseMovePathInfoData& path);

}  // namespace lumenar::roads
