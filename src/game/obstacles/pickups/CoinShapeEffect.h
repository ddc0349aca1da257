#pragma once
#include "game/obstacles/pickups/EnemyLostItemManager.h"

namespace lumenar {

class PickupSpawn;

/// Moves a collectible that a monster dropped: out to its place in a layout, a pause, and then to the hero.
class CoinShapeEffect {
public:
    using MoveType = EnemyLostItemGroup::MoveType;

    CoinShapeEffect() = default;
    CoinShapeEffect(Ref<Node> tr, Ref<PickupSpawn> pickupSpawn) : tr(tr), pickupSpawn(pickupSpawn) {}

    void Reset() { showShapeEffect = false; }
    bool ShowEffect() const { return showShapeEffect; }
    /// `localPos` is the offset from `position` in the frame of `rotation`, and is reached after `totalTime`.
    void ShowCoinShapeEffect(MoveType moveType, float delay, float speed, float totalTime, Vec3 position, Quat rotation,
                             Vec3 localPos);
    /// One frame. False when the effect is off and the collectible moves by itself.
    bool Logic();

private:
    void MoveOut();
    void PullToHero();

    Ref<Node> tr;
    Ref<PickupSpawn> pickupSpawn;
    MoveType moveType = MoveType::匀速;
    bool showShapeEffect = false;
    bool isStartEffect = false;  ///< moving out
    float delay = 0;
    float flySpeed = 0;
    float totalTime = 0;
    float curTime = 0;
    float startTime = 0;  ///< the share of the remaining way that a frame of the pull covers
    Vec3 position;
    Quat rotation;
    Vec3 localPos;
};

}  // namespace lumenar
