#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Sends "OnHurt" up from `hit`. An ordinary monster, which does not answer that message, takes it as a bullet's hit.
void HurtAnyEnemy(Node& hit, float damage);

}  // namespace lumenar
