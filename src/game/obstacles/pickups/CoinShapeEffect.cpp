/*
 * Drives a dropped collectible frame by frame through three phases: out to its slot, a pause, and
 * a pull to the hero. ShowCoinShapeEffect stores the parameters and Logic picks the phase from
 * isStartEffect and curTime. The pull ends by calling the pickup's own contact handling.
 */
#include "game/obstacles/pickups/CoinShapeEffect.h"

#include "game/hero/control/PlayerControl.h"
#include "game/obstacles/pickups/PickupSpawn.h"

namespace lumenar {

namespace {

constexpr float kArrivalDistance = 1;

/// The share of the way that is covered after `share` of the time, under a constant acceleration.
float WayShare(CoinShapeEffect::MoveType moveType, float share) {
    // Halfway through the time, the three cases give 0.25, 0.75 and 0.5 of the way.
    switch (moveType) {
        case CoinShapeEffect::MoveType::加速:
            return share * share;
        case CoinShapeEffect::MoveType::减速:
            return share * (2 - share);
        default:
            return share;
    }
}

}  // namespace

void CoinShapeEffect::ShowCoinShapeEffect(MoveType moveType, float delay, float speed, float totalTime, Vec3 position,
                                          Quat rotation, Vec3 localPos) {
    this->moveType = moveType;
    this->delay = delay;
    this->totalTime = totalTime;
    this->position = position;
    this->rotation = rotation;
    this->localPos = localPos;
    flySpeed = speed;
    showShapeEffect = isStartEffect = true;
    curTime = startTime = 0;
}

bool CoinShapeEffect::Logic() {
    if (!showShapeEffect) return false;
    if (isStartEffect) {
        MoveOut();
    } else if (curTime < delay) {
        curTime += Time::Delta();
    } else {
        PullToHero();
    }
    return true;
}

void CoinShapeEffect::MoveOut() {
    curTime += Time::Delta();
    isStartEffect = curTime < totalTime;
    // The last frame uses a share of 1, so the slot is met exactly and a totalTime of zero is
    // never divided by.
    tr->SetPosition(position + rotation * localPos * WayShare(moveType, isStartEffect ? curTime / totalTime : 1));
    // The pause counts with the same timer, so it has to start from zero.
    if (!isStartEffect) curTime = 0;
}

void CoinShapeEffect::PullToHero() {
    const Node& hero = *PlayerControl::Instance()->node;
    const Vec3 target = hero.Position() + hero.Up();
    startTime += Time::Delta() * flySpeed;
    tr->SetPosition(Lerp(tr->Position(), target, startTime));
    // showShapeEffect stays set after contact; PickupSpawn::Init clears it when the collectible is
    // used again.
    if (Distance(tr->Position(), target) < kArrivalDistance) pickupSpawn->OnContackPlayer();
}

}  // namespace lumenar
