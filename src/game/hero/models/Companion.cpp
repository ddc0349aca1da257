/*
 * Passes a runner's moves on to a companion's animator and now and then varies its run. Neither
 * function keeps state, so the caller owns the timer and the rest position.
 */
#include "game/hero/models/Companion.h"

#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/rig/AnimatorControl.h"

namespace lumenar {

void MirrorMove(const AnimatorEvent& event, AnimatorControl& driver, Vec3 restPosition) {
    using enum AnimatorEventType;
    switch (event.eventType) {
        case Turn_Left: return driver.playTurnLeft(false);
        case Turn_Right: return driver.playTurnRight(false);
        case Jump: return driver.playJump();
        case HighJump: return driver.playHighJump();
        case Roll: return driver.playRoll();
        case Resurrection: return driver.playResurrection(event.param);
        case Rise_To_Air: return driver.playRiseToAir();
        case Use_Skill: return driver.playSkillAni(event.param);
        case Fall_To_Ground: driver.playFallToGround(); return driver.node->SetLocalPosition(restPosition);
        default: break;
    }
}

void VaryRun(AnimatorControl& driver, float& waited, float period, int percent) {
    waited += Time::Delta();
    if (waited < period) return;
    // Cleared before the draw, so a failed draw also waits a whole period for the next one. Time
    // beyond the period is dropped.
    waited = 0;
    if (Random::Int(0, 100) <= percent) driver.changeRunAni(Random::Int(1, 3));
}

}  // namespace lumenar
