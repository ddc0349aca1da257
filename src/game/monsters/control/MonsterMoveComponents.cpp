/*
 * Registers both monster movers and clears `needActive` on whichever attributes an attack mover
 * has when it is initialised.
 */
#include "game/monsters/control/MonsterMoveComponents.h"

namespace lumenar {
namespace {

const Register<MonsterIdleMoveComponent, MonsterAttackMoveComponent> kRegistered;

}  // namespace

void MonsterAttackMoveComponent::Inited() {
    if (moveObstacleAttribute) moveObstacleAttribute->needActive = false;
    if (splineObstacleAttribute) splineObstacleAttribute->needActive = false;
}

}  // namespace lumenar
