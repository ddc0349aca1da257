#pragma once
#include <optional>

#include "engine/math/Vector.h"

namespace lumenar {
class PlayerControl;
}

namespace lumenar::drive {

/// Where a finger puts the cross on the most pressing target in view, in screen pixels; none without a target.
std::optional<engine::Vec2> AimPoint(const PlayerControl& hero);

/// Where a tap beats an enemy that has leapt up, or takes a gem that a fallen one left.
std::optional<engine::Vec2> TapEnemyPoint();

}  // namespace lumenar::drive
