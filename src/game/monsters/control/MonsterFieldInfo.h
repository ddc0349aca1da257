#pragma once
#include <optional>

#include "game/obstacles/motion/BaseMovePathInfo.h"

namespace lumenar {

class MonsterControl;

/// A monster that an obstacle plan places: its pose, and all in which it differs from its template.
struct MonsterFieldInfo {
    static MonsterFieldInfo CreateMonsterFieldInfo(Ref<MonsterControl> monster);

    int monsterID = 0;
    Vec3 localPosition;
    Quat localRotation{0, 0, 0, 0};
    Vec3 localScale;
    bool isSpawned = false;  ///< these two belong to the obstacle group
    bool isHide = false;
    float health = 0;
    int attack = 0;
    float showDistance = 0;
    float attackDistance = 0;
    bool isLookPlayer = false;
    float hurtDistance = 1000;
    float towardSpeed = 1;
    float afterMoveEndWaitTime = 0;
    bool HurtStillMove = false;
    bool isCheckRoadDis = false;
    Vec3 dropPosition;
    float dropSpeed = 10;
    float hpScale = 1;
    int flyPosId = 0;
    bool isShowAni = true;
    bool isNeedAwake = false;
    float AwakeDistance = 150;
    float walkAwakeDistance = 10;
    int dropType = 0;  ///< DropType
    int dropItemId = 0;
    int dropItemNum = 0;
    std::optional<BaseMovePathInfo> idleMoveInfo;
    float showRate = 1;

    void GetData(Ref<MonsterControl> monster);
    void SetMonsterFileInfo(Ref<MonsterControl> monster) const;
};

}  // namespace lumenar
