#pragma once

namespace lumenar {

/// A level's kind of goal.
enum class LevelType {
    KillEnemy = 1,
    Protect = 2,
    KillSpecialEnemy = 3,
    KillBoss = 4,
    HoldTime = 5,
    GetPickUp = 6,
    GetPickup = GetPickUp,
    ChallengLv = 7,
};

/// How the run's display counts towards the goal.
enum class UIModeType { NormalShow = 1, TimeAdd = 2, TimeLimit = 3 };

}  // namespace lumenar
