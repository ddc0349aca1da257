#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// What a skill does to the monster that `part` belongs to: a boss is hurt, any other is killed. A part that is not
/// on the layer "Monster" is left alone.
void HitMonsterBySkill(Node& part);

}  // namespace lumenar
