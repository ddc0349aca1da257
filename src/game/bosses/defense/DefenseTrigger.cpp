/*
 * Switches the run into a defense battle in one pass: it takes input and skills from the hero,
 * hands the tower, the driver number and the wave generator to his attack controller, and then
 * starts the battle there. The handover comes before StartSingleManBattle, so the battle begins
 * with all of it in place.
 */
#include "game/bosses/defense/DefenseTrigger.h"

#include "game/bosses/defense/DefenseTowerCtrl.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/waves/MonsterGeneratorManager.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/flow/GameControl.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {

namespace {
const Register<DefenseTrigger> kRegistered;
}

void DefenseTrigger::Describe(Type<DefenseTrigger>& type) {
    type.Field("defenseTower", &DefenseTrigger::defenseTower)
        .Field("towerHealth", &DefenseTrigger::towerHealth)
        .Field("driverID", &DefenseTrigger::driverID);
}

void DefenseTrigger::InitDefense() {
    PlayerControl& hero = *PlayerControl::Instance();
    hero.EnableInput = false;
    if (hero.character) hero.character->trackId = 0;
    PlayerAttackCtrl& attack = *hero.attackCtrl;
    attack.driverId = driverID;
    if (const auto skills = SkillManager::Instance()) skills->canUseSkill = false;
    if (NXUIInterface::instance) NXUIInterface::instance->HideSkillBtn();
    attack.defenseTowerCtrl = defenseTower;
    // Sets the full value only; the tower's Init copies it into the current health, so Init has to
    // come after this.
    if (defenseTower) defenseTower->Health = towerHealth;
    attack.monsterGenManager = Get<MonsterGeneratorManager>();
    attack.StartSingleManBattle();
    if (GameControl::IsLevelRun() && NXUIInterface::instance) NXUIInterface::instance->ChangeTarget();
}

}  // namespace lumenar
