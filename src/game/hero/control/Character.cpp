/*
 * Keeps a character's lane and passes movement questions on to the ground manager. A lane change
 * takes two steps: ChangeTrack moves the lane number at once and notes the swipe, and CheckTrack
 * later turns that swipe into a standing position and clears it.
 */
#include "game/hero/control/Character.h"

#include "engine/physics/CharacterController.h"
#include "game/hero/control/CharacterControl.h"
#include "game/hero/control/Healthy.h"
#include "game/obstacles/skills/SkillControl.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {

const Register<Character> kCharacter;

void Character::Describe(Type<Character>& type) {
    type.Field("playerCtrl", &Character::playerCtrl)
        .Field("healthy", &Character::healthy)
        .Field("trackId", &Character::trackId)
        .Field("MaxRollTime", &Character::MaxRollTime)
        .Field("MaxAccTime", &Character::MaxAccTime)
        .Field("magnetDis", &Character::magnetDis)
        .Field("flyHeight", &Character::flyHeight)
        .Field("flySpeed", &Character::flySpeed)
        .Field("flySpeedMultiplier", &Character::flySpeedMultiplier)
        .Field("isCanShift", &Character::isCanShift)
        .Field("isCanControl", &Character::isCanControl)
        .Field("isReverse", &Character::isReverse)
        .Field("isInvicinble", &Character::isInvicinble)
        .Field("isClimp", &Character::isClimp)
        .Field("isFall", &Character::isFall)
        .Field("isDriverTiger", &Character::isDriverTiger)
        .Field("isShipEat", &Character::isShipEat)
        .Field("isShipFire", &Character::isShipFire)
        .Field("isShot", &Character::isShot);
}

void Character::OnStarted() {
    characterController = Get<engine::CharacterController>();
    skillCtrl = Get<SkillControl>();
}

// At an outer lane the number stays put, but the swipe is still noted. Only steps of exactly 1 or
// -1 note one, and a newer swipe replaces one not yet consumed.
void Character::ChangeTrack(int track) {
    trackId = engine::ClampInt(trackId + track, -1, 1);
    if (track == 1) directInput = SwipeDir::Right;
    if (track == -1) directInput = SwipeDir::Left;
}

// Hands on the manager's reference, not a copy, so a caller that writes to it changes the
// original. Needs playerCtrl to be set.
TrackInfo& Character::GetMoveDirection(Vec3 position) {
    return GroundManager::Instance()->GetMoveDirection(position, playerCtrl->changeCurGround, playerCtrl);
}

void Character::CheckTrack() {
    if (directInput == SwipeDir::Left) {
        positionStand = positionStand == Position::Right ? Position::Middle : Position::Left;
    } else if (directInput == SwipeDir::Right) {
        positionStand = positionStand == Position::Left ? Position::Middle : Position::Right;
    }
    // Clearing makes a swipe count once, however often this runs.
    directInput = SwipeDir::None;
}

void Character::JumpSeccond() {
    constexpr float kSecondJumpBoost = 1.15f;
    // Adds to the present speed instead of replacing it: with verticalSpeed 10, a fall at -4
    // becomes a rise at 7.5.
    moveDir.y += playerCtrl->verticalSpeed * kSecondJumpBoost;
}

}  // namespace lumenar
