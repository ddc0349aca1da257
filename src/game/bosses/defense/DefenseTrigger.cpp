#include "game/bosses/defense/DefenseTrigger.h"

namespace lumenar {

namespace {
const Register<DefenseTrigger> kRegistered;
}

void DefenseTrigger::InitDefense() {}

}  // namespace lumenar
