#pragma once
#include <span>

#include "drive/pilot/RoadAhead.h"
#include "game/hero/control/SwipeDir.h"

namespace lumenar::drive {

/// How far ahead the pilot plans.
constexpr float kPlanSeconds = 1.6f;

/// The swipe to make now, if any, on the way through the lanes that risks least and collects most.
SwipeDir Steer(const PlayerControl& hero, std::span<const Sighting> sightings);

}  // namespace lumenar::drive
