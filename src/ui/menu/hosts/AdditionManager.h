#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// The bonuses on a run's coins and score.
class AdditionManager {
public:
    static float GetCoinPercentAddition() { return 0; }
    static float GetScorePercentAddition() { return 0; }
    static void AddVipCoinAddition(float& /*additioner*/, bool /*isPercent*/) {}
    static void AddVipScoreAddition(float& /*additioner*/, bool /*isPercent*/) {}
};

}  // namespace lumenar
