#pragma once
#include "game/run/flow/LevelCGCtrl.h"

namespace lumenar {

/// The cut-scene in which the hero finishes Drask.
class BossDraskCGCtrl : public LevelCGCtrl {};

}  // namespace lumenar
