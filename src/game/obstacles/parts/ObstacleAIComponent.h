#pragma once
#include "core/Vocabulary.h"
#include "game/obstacles/components/ObstacleTypes.h"

namespace lumenar {

struct ObstacleComponentFieldInfo;

/// The ways in which a runner whom the game steers may dodge an obstacle.
class ObstacleAIComponent : public Component {
public:
    static void Describe(Type<ObstacleAIComponent>& type);

    AIType aiType = AIType::忽略;
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;

    /// One of the allowed ways at random, as a SwipeDir's number; the middle when there is none.
    int GetMoveDir() const;
    void GetMoveDirTest() const;

    void Deserialize(const ObstacleComponentFieldInfo& obsInfo);
    void Serialized(ObstacleComponentFieldInfo& fieldInfo) const;
};

}  // namespace lumenar
