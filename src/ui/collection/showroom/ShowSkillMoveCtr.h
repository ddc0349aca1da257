#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Flies a skill's projectile through the showroom. The run, which shares those templates, removes it.
class ShowSkillMoveCtr : public Component {};

}  // namespace lumenar
