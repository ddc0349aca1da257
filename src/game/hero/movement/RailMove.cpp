/*
 * Each Move adds the hero's speed to the distance covered, samples the spline there and places
 * him, until its length is reached and Running takes over; StartMovingOnRail must have supplied
 * the rail.
 */
#include "game/hero/movement/RailMove.h"

#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "road/track/curves/SRSplineRail.h"

namespace lumenar {

const Register<RailMove> kRailMove;

void RailMove::StartMovingOnRail(Ref<SRSplineRail> newRail, float startDistance) {
    movingOnRail = true;
    rail = newRail;
    disTotal = startDistance;
}

void RailMove::Move() {
    if (!movingOnRail) return;
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    disTotal += Time::Delta() * hero->currentSpeed;

    Vec3 position;
    Quat rotation;
    rail->spline->GetPointAtDistance(disTotal, position, rotation);
    hero->trans->SetRotation(rotation);
    // The spline gives points in the rail node's space.
    hero->trans->SetPosition(rail->node->TransformPoint(position));

    if (disTotal < rail->spline->TotalLength()) return;
    movingOnRail = false;
    hero->SetCharacterState(CharacterStateChangeEvent(CharacterStateType::Running, hero));
}

}  // namespace lumenar
