#pragma once
#include "game/hero/movement/CharacterState.h"

namespace lumenar {

class SRSplineRail;

/// Carries the hero along a rail, and hands him back to Running at its end.
class RailMove : public CharacterState {
public:
    bool movingOnRail = false;
    Ref<SRSplineRail> rail;
    float disTotal = 0;

    void Move() override;
    void StartMovingOnRail(Ref<SRSplineRail> newRail, float startDistance);
};

}  // namespace lumenar
