#include "game/bosses/petboss/BossHurtBomb.h"

namespace lumenar {

namespace {
const Register<BossHurtBomb> kRegistered;
}

void BossHurtBomb::Describe(Type<BossHurtBomb>& type) {
    type.Field("enable", &BossHurtBomb::enable).Field("demageNum", &BossHurtBomb::demageNum);
}
void BossHurtBomb::Bomb() {}

}  // namespace lumenar
