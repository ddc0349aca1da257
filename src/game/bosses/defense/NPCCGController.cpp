#include "game/bosses/defense/NPCCGController.h"

namespace lumenar {

namespace {
const Register<NPCCGController> kRegistered;
}

void NPCCGController::DoAttack() {}

}  // namespace lumenar
