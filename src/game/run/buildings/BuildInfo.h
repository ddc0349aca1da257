#pragma once
#include "game/obstacles/parts/ObstacleAnimClip.h"

namespace lumenar {

/// A building's motion; see BuildComponent.
struct BuildComponentInfo {
    int moveType = 0;
    int rotateType = 0;
    Vec3 target;
    float speed = 0;
    float acceration = 0;
    float activeDis = 0;
    std::optional<ObstacleAnimClip> animClip;
};

/// One building of a plan.
struct BuildInfo {
    std::string buildName;
    Vec3 localPosition;
    Vec3 localRotation;  ///< Euler degrees
    Vec3 localScale;
    BuildComponentInfo buildCompInfo;
    bool isSpawned = false;  ///< it was shown during this use of the plan
    bool isHide = false;     ///< and has gone back to the pool
};

/// Names the lane path to which a building's collider belongs; 0 for the piece's current one.
class BuildPathSelect : public Component {
public:
    static void Describe(Type<BuildPathSelect>& type) { type.Field("pathId", &BuildPathSelect::pathId); }

    int pathId = 0;
};

}  // namespace lumenar
