/*
 * Follows the phase boss in a single routine and turns the robot's fall into the end of the level.
 * It waits out the states before the second phase, sheds the casing, then reports the robot's
 * health until the boss reaches Exit. After that it clears the display and, in a level run only,
 * counts the kill and ends the level.
 */
#include "game/bosses/phase/PhaseBossGoal.h"

#include "core/blackboard/GameDataManager.h"
#include "game/bosses/phase/BossCtrl.h"
#include "game/bosses/phase/BossHPBar.h"
#include "game/bosses/robot/RobotBossCtrl.h"
#include "game/run/flow/GameControl.h"
#include "game/run/goals/LevelModelManager.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

const Register<PhaseBossGoal> kRegistered;

using State = BossCtrl::BossState;

}  // namespace

void PhaseBossGoal::Describe(Type<PhaseBossGoal>& type) {
    type.Field("casing", &PhaseBossGoal::casing).Field("bar", &PhaseBossGoal::bar)
        .Field("wreckEffect", &PhaseBossGoal::wreckEffect);
}

Routine PhaseBossGoal::Follow(Ref<BossCtrl> boss) {
    while (boss->state == State::InActive || boss->state == State::Active || boss->state == State::Transform) {
        co_await NextFrame();
    }
    if (casing) casing->SetActive(false);
    const Ref<RobotBossCtrl> robot = boss->robot->Get<RobotBossCtrl>();
    // Starting at -1 makes the first pass report at once; later passes report only changes, so 30,
    // 30, 29 gives two reports.
    for (int shown = -1; boss->state != State::Exit; co_await NextFrame()) {
        if (std::exchange(shown, robot->Health) != robot->Health) ShowHealth(robot->Health, boss->Phase2health);
    }

    if (NXUIInterface::instance) NXUIInterface::instance->HideBossHealth();
    if (wreckEffect) Instantiate(wreckEffect, robot->node->Position(), Quat::Identity());
    for (const Ref<Node>& part : node->Children()) part->SetActive(false);
    if (!GameControl::IsLevelRun()) co_return;
    GameDataManager::addVal(G_DataType::Kill_NPC_Batter, 1);
    LevelModelManager::Instance()->OnLevelEnd(false);
}

void PhaseBossGoal::ShowHealth(int health, int fullHealth) {
    // Converted before dividing: 15 of 30 must give 0.5, where integers would give 0.
    const auto now = static_cast<float>(health), full = static_cast<float>(fullHealth);
    if (bar) bar->SetValue(now / full);
    if (NXUIInterface::instance) NXUIInterface::instance->SetBossHealth(now, full, BossType::Boss1);
}

}  // namespace lumenar
