#pragma once
#include "game/run/streaming/RoadTriggers.h"

namespace lumenar {

/// Ends the level when the hero reaches it.
class LevelEndTrigger : public OneShotTrigger {
    bool IsFiredBy(const Node& toucher) const override { return toucher.HasTag("Player"); }
    void Fire() override;
};

}  // namespace lumenar
