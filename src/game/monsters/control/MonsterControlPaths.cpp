// How a monster follows its path, and takes its place among the attackers.
#include "game/monsters/control/MonsterControl.h"

#include "game/hero/control/PlayerControl.h"
#include "game/hero/movement/CharacterState.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/monsters/control/MonsterMoveComponents.h"
#include "game/monsters/control/MonsterPosFixManager.h"
#include "game/monsters/waves/BaseMonsterGenerator.h"
#include "game/obstacles/motion/MonsterMovePathConfig.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "systems/levels/LevelType.h"

namespace lumenar {

void MonsterControl::SetMoveConfig(Ref<MonsterMovePathConfig> config, const BaseMonsterGenerator& generator) {
    // Each spawn gets a copy of its own; those of earlier spawns stay under the pooled monster.
    const Ref<MonsterMovePathConfig> path = Node::Create("MovePath", node)->Add<MonsterMovePathConfig>();
    // Copying keeps the shared config unchanged; the lines below then point the copy at this
    // monster and give it the generator's speed.
    path->CopyMoveFrom(*config);
    if (path->moveObstacleAttribute) {
        path->moveObstacleAttribute->Self = path->moveObstacleAttribute->child = node;
        path->moveObstacleAttribute->Speed = generator.speed;
    }
    // Only the moved nodes are replaced for a circle; unlike the other two kinds, it takes no
    // speed from the generator.
    if (path->circleAttribute) path->circleAttribute->Self = path->circleAttribute->child = node;
    if (path->splineObstacleAttribute) path->splineObstacleAttribute->speed = generator.speed;
    // The path goes to the graphs as a variable; idleMoveComponent, which UpdateMove drives, is
    // not set here.
    SetFsmObject("移动路径", path);
}

bool MonsterControl::UpdateMove(float speedPercent) {
    if (!idleMoveComponent) return true;
    idleMoveComponent->UpdateMove(speedPercent, false);
    // A two-point or spline mover counts and pools the monster by itself.
    if (!node->IsActiveSelf()) return true;
    if (!idleMoveComponent->isMoveEnd) return false;
    // A mover that need not be destroyed just reports its end, and what follows is left to the
    // caller.
    if (!idleMoveComponent->needDestroyWhenMoveEnd) return true;

    const Ref<LevelModelManager> goal = LevelModelManager::Instance();
    // The remaining target count drops for a monster that leaves this way, except in levels whose
    // goal is to kill a boss or to hold out for a time.
    if (goal && goal->type != LevelType::KillBoss && goal->type != LevelType::HoldTime) --goal->targetNum;
    // Counted here; its destruction must not count it for its wave a second time.
    isBornInWave = false;
    ++MonsterManager::Instance()->monsterRemovedNum;
    node->Destroy();
    return true;
}

bool MonsterControl::MoveBack(float backSpeedPercent) {
    if (!idleMoveComponent) return true;
    // The negated rate runs the path backwards: 0.5 is passed on as -0.5. Unlike UpdateMove,
    // reaching the end here neither counts nor destroys the monster.
    idleMoveComponent->UpdateMove(-backSpeedPercent, false);
    return idleMoveComponent->isMoveEnd;
}

bool MonsterControl::IsJump() const {
    if (!idleMoveComponent || idleMoveComponent->type != ObstacleMoveType::两点移动) return false;
    return idleMoveComponent->moveObstacleAttribute && idleMoveComponent->moveObstacleAttribute->useParaCurveMove;
}

float MonsterControl::GetPlayerCurSpeed() const {
    const Ref<CharacterState> movement = PlayerControl::Instance()->characterState;
    // Reads as 0 in Defense mode, and also while the hero has no movement state.
    return Master::gameMode == GameMode::Defense || !movement ? 0 : movement->speed;
}

float MonsterControl::GetMonsterCurSpeed() const {
    // towardSpeed stands in whenever no path drives the monster: no mover, a finished one, or one
    // with neither path attributes nor a target to move towards.
    if (!idleMoveComponent || idleMoveComponent->isMoveEnd) return towardSpeed;
    const bool hasSpeed = idleMoveComponent->PathAttribute() || idleMoveComponent->type == ObstacleMoveType::向目标移动;
    return hasSpeed ? idleMoveComponent->GetCurSpeed() : towardSpeed;
}

void MonsterControl::AddMonsterPosFix() {
    if (!MonsterPosFixManager::instance) return;
    // The callback holds a bare pointer to this monster, so RemoveMonsterPosFix has to run before
    // the monster is destroyed.
    MonsterPosFixManager::instance->AddMonsterPosFixInfo(this, [this](Vec3 place) { OnSetFixTargetPos(place); });
}

void MonsterControl::RemoveMonsterPosFix() {
    if (MonsterPosFixManager::instance) MonsterPosFixManager::instance->RemoveMonsterPosFixInfo(this);
}

// Only passes the corrected place on to the graphs; the monster does not move until one of them
// acts on it.
void MonsterControl::OnSetFixTargetPos(Vec3 tpos) { SetFsmVector3("修正目标位置", tpos); }

}  // namespace lumenar
