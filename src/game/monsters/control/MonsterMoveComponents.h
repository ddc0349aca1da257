#pragma once
#include "game/obstacles/motion/ObstacleMoveComponent.h"

namespace lumenar {

/// The path of a monster, or the circuit at one of the hero's stay positions. Graphs step it.
class MonsterIdleMoveComponent : public ObstacleMoveComponent {};

/// A mover that starts at once, however far away the hero is.
class MonsterAttackMoveComponent : public ObstacleMoveComponent {
protected:
    void Inited() override;
};

}  // namespace lumenar
