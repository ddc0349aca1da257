/*
 * Copies a monster's pose, settings and idle path into a plan record and back onto a monster. Both
 * directions run through one list of field pairs, and the function handed to it decides which side
 * is written. The drop type and the idle path stand outside that list because they need
 * converting. Reading fills a path even for a monster without an idle mover, while writing needs
 * the mover to put the path in.
 */
#include "game/monsters/control/MonsterFieldInfo.h"

#include "core/log/VelkoLog.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterMoveComponents.h"

namespace lumenar {
namespace {

/// Calls `pair` with each setting of the record and its counterpart on the monster.
void PairSettings(auto& record, MonsterControl& monster, auto pair) {
    // A setting added here is both saved and restored. The last three pairs join fields whose
    // names differ on the two sides.
    pair(record.showRate, monster.showRate);
    pair(record.health, monster.health);
    pair(record.isLookPlayer, monster.isLookPlayer);
    pair(record.hurtDistance, monster.hurtDistance);
    pair(record.towardSpeed, monster.towardSpeed);
    pair(record.afterMoveEndWaitTime, monster.afterMoveEndWaitTime);
    pair(record.HurtStillMove, monster.HurtStillMove);
    pair(record.isCheckRoadDis, monster.isCheckRoadDis);
    pair(record.dropPosition, monster.dropPosition);
    pair(record.dropSpeed, monster.dropSpeed);
    pair(record.hpScale, monster.hpScale);
    pair(record.flyPosId, monster.flyPosId);
    pair(record.isShowAni, monster.isShowAni);
    pair(record.isNeedAwake, monster.isNeedAwake);
    pair(record.AwakeDistance, monster.AwakeDistance);
    pair(record.walkAwakeDistance, monster.walkAwakeDistance);
    pair(record.dropItemId, monster.dropItemId);
    pair(record.dropItemNum, monster.dropItemNum);
    pair(record.attack, monster.attackforce);
    pair(record.showDistance, monster.showDis);
    pair(record.attackDistance, monster.attackDis);
}

}  // namespace

MonsterFieldInfo MonsterFieldInfo::CreateMonsterFieldInfo(Ref<MonsterControl> monster) {
    MonsterFieldInfo info;
    info.GetData(monster);
    return info;
}

void MonsterFieldInfo::GetData(Ref<MonsterControl> monster) {
    // Read only: SetMonsterFileInfo does not write the ID back to the monster.
    monsterID = monster->monsterID;
    localPosition = monster->node->LocalPosition();
    localRotation = monster->node->LocalRotation();
    localScale = monster->node->LocalScale();
    PairSettings(*this, *monster, [](auto& stored, const auto& live) { stored = live; });
    dropType = static_cast<int>(monster->dropType);
    // Replaces any path from an earlier read, so a monster without a mover leaves an empty path
    // and not the previous one.
    idleMoveInfo.emplace();
    if (monster->idleMoveComponent) idleMoveInfo->Serialize(*monster->idleMoveComponent);
}

void MonsterFieldInfo::SetMonsterFileInfo(Ref<MonsterControl> monster) const {
    monster->node->SetLocalPose(localPosition, localRotation, localScale);
    PairSettings(*this, *monster, [](const auto& stored, auto& live) { live = stored; });
    monster->dropType = static_cast<DropType>(dropType);
    // The pose and settings are already applied here, so a missing mover costs the monster only
    // its path.
    if (!monster->idleMoveComponent) return VelkoLog::Log(monster->node->Name() + " has no idleMoveComponent");
    // A record that was never read from a monster has no path: the monster then gets the empty one.
    monster->idleMoveComponent->DeSerialize(idleMoveInfo.value_or(BaseMovePathInfo{}));
}

}  // namespace lumenar
