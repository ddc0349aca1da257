/*
 * Ends the level with its finish scene allowed; the count decides success or failure.
 */
#include "game/run/goals/LevelEndTrigger.h"

#include "game/run/goals/LevelModelManager.h"

namespace lumenar {

const Register<LevelEndTrigger> kRegistered;

void LevelEndTrigger::Fire() { LevelModelManager::Instance()->OnLevelEnd(false); }

}  // namespace lumenar
