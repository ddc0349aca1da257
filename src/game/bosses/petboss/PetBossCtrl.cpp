#include "game/bosses/petboss/PetBossCtrl.h"

namespace lumenar {

namespace {
const Register<PetBossCtrl> kRegistered;
}

void PetBossCtrl::Init() {}
void PetBossCtrl::OnSkillHurt() {}
void PetBossCtrl::TestPetDied(float) {}
void PetBossCtrl::DoCameraChange() {}

}  // namespace lumenar
