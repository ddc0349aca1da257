#include "game/bosses/defense/DefenseMissile.h"

namespace lumenar {

namespace {
const Register<DefenseMissile> kRegistered;
}

void DefenseMissile::Describe(Type<DefenseMissile>& type) { type.Field("height", &DefenseMissile::height); }

}  // namespace lumenar
