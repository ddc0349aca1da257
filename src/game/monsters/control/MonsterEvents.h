#pragma once
#include "core/Vocabulary.h"
#include "core/events/GameEvent.h"
#include "game/obstacles/components/ObstacleTypes.h"

namespace lumenar {

class MonsterControl;
class ObstacleComponent;

/// A monster, or an obstacle that counts as one, was beaten.
struct MonsterDieEvent : GameEvent {
    static constexpr const char* name = "MONSTER_DIE_EVENT";

    explicit MonsterDieEvent(Ref<MonsterControl> monster) : GameEvent(name), monsterCtrl(monster) {}
    explicit MonsterDieEvent(Ref<ObstacleComponent> obstacle) : GameEvent(name), obstacleComp(obstacle) {}

    Ref<MonsterControl> monsterCtrl;
    Ref<ObstacleComponent> obstacleComp;
    StatisticsType type = StatisticsType::障碍;  ///< set by neither constructor
};

/// Wakes the sleeping monsters around its sender, which is a node.
struct MonsterAwakeEvent : GameEvent {
    static constexpr const char* name = "MONSTER_AWAKE_EVENT";

    MonsterAwakeEvent() : GameEvent(name) {}
};

}  // namespace lumenar
