#pragma once
#include "core/blackboard/G_DataType.h"
#include "game/obstacles/pickups/CoinShapeEffect.h"
#include "game/obstacles/pickups/SpawnBase.h"

namespace lumenar {

class Character;

/// Where a group's collectibles start: in their slots, above them, or above and ahead.
enum class SpawnGroupEffectType { 原地生成, 匀速下落, 抛物线 };

/// One entry of what a collectible is worth.
struct PickupData {
    static void Describe(Type<PickupData>& type);

    PickUpType type = PickUpType::积分;
    int num = 0;
};

/// A coin or other collectible. It waits, flies to the hero when a magnet draws it, credits its worth on contact and
/// goes back to the pool.
class PickupSpawn : public SpawnBase {
public:
    static void Describe(Type<PickupSpawn>& type);

    std::vector<PickupData> pickupDatas;
    Ref<Template> particle;
    float autoAbsortDistance = 25;  ///< the reach of a magnet
    bool isAbsorb = false;          ///< flies to the hero without one
    bool HasHit = false;
    bool startMagnet = false;  ///< on its way to the hero
    bool canBeMagnet = true;
    CoinShapeEffect coinShapeEffect;

    /// Readies a collectible that was just placed.
    void Init();
    /// Moves it to where the effect starts. It stays there: the flight to its slot is only previewed.
    void SetParabolaAttribute(SpawnGroupEffectType effectType, float startSpeed, float height, float time, float shift,
                              float forward);
    void NormalMove();
    void MagnetMove();
    void OnContackPlayer();
    void AddPickupData();
    void DestroySelf();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Step() override;
    void OnTriggerEntered(Ref<engine::Collider> other) override;

    void SetTouchable(bool isTouchable);
    void FlyIfInReach(Vec3 attractor);

    Ref<Character> character;
    Ref<Node> playerTransform;  ///< who drew or touched it, and whom its effect follows
    float distance = 0;         ///< still to fly
    float speed = 10;
    float velocity = 0;  ///< the smoothing state of `speed`
    Vec3 moveDirect;     ///< the way to whom it flies

    // The group's effect, as it was handed over; nothing moves by them.
    SpawnGroupEffectType effectType{};
    float shift = 0, forward = 0, height = 0, startSpeed = 0, time = 0;
    float gravity = 0;  ///< the fall that would bring it from the effect's start to its slot in `time`
};

/// Spins a model about its own z axis while a camera sees it. It lies on the renderer's node.
class GoldRot : public Component {
public:
    static void Describe(Type<GoldRot>& type);

    float Speed = 200;  ///< half the degrees a second
    float Acc = 10;     ///< added to the speed each frame

    void ReSet(Vec3 dir);

private:
    void OnStarted() override { ReSet(Vec3::Forward()); }
    void Step() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override { SetEnabled(false); }

    float speed = 0;
    Vec3 axis;
};

}  // namespace lumenar
