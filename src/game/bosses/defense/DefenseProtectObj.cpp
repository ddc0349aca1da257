#include "game/bosses/defense/DefenseProtectObj.h"

namespace lumenar {

namespace {
const Register<DefenseProtectObj> kRegistered;
}

void DefenseProtectObj::ShowHintArrow(bool) {}
void DefenseProtectObj::OnResurrect() {}

}  // namespace lumenar
