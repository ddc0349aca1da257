#include "game/bosses/defense/DefenseTowerCtrl.h"

namespace lumenar {

namespace {
const Register<DefenseTowerCtrl> kRegistered;
}

void DefenseTowerCtrl::Init() {}
void DefenseTowerCtrl::OnHurt(float) {}

}  // namespace lumenar
