/*
 * Runs a collectible from placement to its return to the pool. Each step, a drop effect has first
 * claim on the movement; otherwise the item waits for an attractor in reach or, once caught, flies
 * to the hero. A trigger contact, the end of the flight and the end of the drop effect all meet in
 * OnContackPlayer, which credits the worth and pools the node. Because nodes are reused, Init and
 * OnEnabled undo what the last use left behind. GoldRot separately spins a model while it is
 * visible.
 */
#include "game/obstacles/pickups/PickupSpawn.h"

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "engine/physics/Collider.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PetModelController.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/obstacles/skills/SkillControl.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/tutorial/TutorialManager.h"
#include "systems/levels/LevelType.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {

namespace {

const Register<PickupSpawn, GoldRot> kRegistered;

constexpr float kWaitingSpeed = 10;
constexpr float kStartSpeed = 60;
constexpr float kTopSpeed = 250;
constexpr float kSpeedSmoothTime = 0.5f;
constexpr Vec3 kAimOffset{0, 0.5f, 0};
constexpr float kArrivalDistance = 1;

/// From where the magnet's reach is measured. What it catches flies to the hero either way.
Ref<Node> MagnetCarrier() {
    const Ref<SkillControl> skills = SkillControl::instance;
    const Ref<ShipsControl> container = ShipsControl::Instance();
    // The pet carries the magnet only if it launched the skill and its model is there; in all
    // other cases the hero does.
    const bool isPetMagnet = skills && skills->skillLauncher == SkillLauncher::PET;
    if (isPetMagnet && container && container->isHavePet && container->petModelCtrl)
        return container->petModelCtrl->node;
    return PlayerControl::Instance()->node;
}

bool IsTutorial() { return TutorialManager::Instance() && TutorialManager::Instance()->IsTutorial; }

}  // namespace

void PickupData::Describe(Type<PickupData>& type) {
    type.Field("type", &PickupData::type).Field("num", &PickupData::num);
}

void PickupSpawn::Describe(Type<PickupSpawn>& type) {
    type.Field("pickupDatas", &PickupSpawn::pickupDatas)
        .Field("particle", &PickupSpawn::particle)
        .Field("autoAbsortDistance", &PickupSpawn::autoAbsortDistance)
        .Field("isAbsorb", &PickupSpawn::isAbsorb);
}

void PickupSpawn::OnCreated() { coinShapeEffect = CoinShapeEffect(node, this); }

void PickupSpawn::OnEnabled() {
    // A pooled item comes back with the flags of its last collection, which would keep it from
    // being drawn or touched.
    canBeMagnet = true;
    startMagnet = false;
    HasHit = false;
    if (PlayerControl::instance) character = PlayerControl::instance->character;
    speed = kWaitingSpeed;
    velocity = 0;
}

void PickupSpawn::Init() {
    // Contact switched off both the collider and this component, so both are switched on again,
    // and a leftover drop effect is cleared.
    SetTouchable(true);
    SetEnabled(true);
    coinShapeEffect.Reset();
}

void PickupSpawn::SetTouchable(bool isTouchable) {
    if (const auto collider = Get<engine::Collider>()) collider->SetEnabled(isTouchable);
}

// The stored gravity solves -height = startSpeed * time + gravity * time * time / 2. With height
// 4, startSpeed 0 and time 2 it is -2.
void PickupSpawn::SetParabolaAttribute(SpawnGroupEffectType givenType, float givenSpeed, float givenHeight,
                                       float givenTime, float givenShift, float givenForward) {
    effectType = givenType;
    startSpeed = givenSpeed;
    height = givenHeight;
    time = givenTime;
    shift = givenShift;
    forward = givenForward;
    // A group without an effect time has no fall to reach its slot by.
    gravity = time != 0 ? (-height - startSpeed * time) * 2 / (time * time) : 0;
    if (effectType == SpawnGroupEffectType::抛物线) node->Translate({shift, height, forward});
    if (effectType == SpawnGroupEffectType::匀速下落) node->Translate({0, height, 0});
}

void PickupSpawn::Step() {
    // While the effect is on, neither a magnet nor isAbsorb can move the item.
    if (coinShapeEffect.Logic()) return;
    if (startMagnet) {
        MagnetMove();
    } else {
        NormalMove();
    }
}

void PickupSpawn::NormalMove() {
    // The hero may not have existed yet when the item was enabled, so the lookup is repeated until
    // it succeeds.
    if (!character && PlayerControl::instance) character = PlayerControl::instance->character;
    if (!character) return;

    if (character->isMagnet && canBeMagnet) {
        // The carrier is chosen once and kept while the magnet lasts; the other branch forgets it,
        // so the next magnet chooses afresh.
        if (!playerTransform) playerTransform = MagnetCarrier();
        FlyIfInReach(playerTransform->Position());
        canBeMagnet = !startMagnet;
        if (startMagnet) moveDirect = (playerTransform->Position() + kAimOffset - node->Position()).Normalized();
    } else {
        playerTransform = nullptr;
    }
    if (isAbsorb) FlyIfInReach(character->node->Position());
}

void PickupSpawn::FlyIfInReach(Vec3 attractor) {
    distance = Distance(node->Position(), attractor);
    // The reach is exclusive: with 25, an item exactly 25 away is not caught.
    if (distance >= autoAbsortDistance) return;
    startMagnet = true;
    speed = kStartSpeed;
    // With the collider off, a touch on the way cannot collect the item; MagnetMove decides the
    // arrival by distance.
    SetTouchable(false);
}

void PickupSpawn::MagnetMove() {
    // Eases the speed from 60 towards 250. SmoothDamp keeps its state in velocity, which has to
    // persist between frames.
    speed = engine::SmoothDamp(speed, kTopSpeed, velocity, kSpeedSmoothTime, Time::Delta());
    // The remaining distance shrinks by the item's own speed, whatever the hero does, so a running
    // hero cannot outpace it. At speed 100 and a frame of 0.02 s, 10 becomes 8.
    distance -= speed * Time::Delta();

    const Vec3 target = character->node->Position() + kAimOffset;
    moveDirect = (target - node->Position()).Normalized();
    // Placed back from the hero's present position, so the item follows each turn of the hero.
    node->SetPosition(target - moveDirect * distance);
    // A long frame can take the distance below zero, which still counts as arrival.
    if (distance < kArrivalDistance) OnContackPlayer();
}

void PickupSpawn::OnTriggerEntered(Ref<engine::Collider> other) {
    // HasHit keeps an item that was already collected from being credited again.
    if (HasHit || !other->node->HasTag("Player")) return;
    playerTransform = other->node;
    OnContackPlayer();
}

void PickupSpawn::OnContackPlayer() {
    SetTouchable(false);
    startMagnet = false;
    canBeMagnet = false;
    HasHit = true;
    MusicManager::PlayCoin();
    AddPickupData();
    DestroySelf();
}

void PickupSpawn::AddPickupData() {
    MusicManager::PlayCoin();
    for (const PickupData& worth : pickupDatas) {
        GameDataManager::addVal(worth.type, worth.num);
        // In a level run, each entry also counts towards the level's goals under this item's
        // spawnID.
        if (GameControl::IsLevelRun())
            LevelModelManager::Instance()->CompareTarget(LevelType::GetPickup, spawnID, worth.num);
        // The run score takes points alone, and not during the tutorial; the addVal above applies
        // to all entries.
        if (worth.type == PickUpType::积分 && !IsTutorial())
            DynamicData::SetRunScore(DynamicData::RunScore() + worth.num);
    }
}

void PickupSpawn::DestroySelf() {
    // The effect needs the node's pose and the transform to follow, so it comes before the
    // transform is cleared and the node is pooled.
    if (!QualityManager::isLow) ShowBriefEffect(particle, node->Position(), node->Rotation(), playerTransform);
    playerTransform = nullptr;
    SetEnabled(false);
    SpawnManager::Instance()->AddObjectToPool(node);
}

void GoldRot::Describe(Type<GoldRot>& type) { type.Field("Speed", &GoldRot::Speed).Field("Acc", &GoldRot::Acc); }

void GoldRot::ReSet(Vec3 dir) {
    speed = Speed;
    axis = dir;
}

void GoldRot::Step() {
    speed += Acc;
    // speed is doubled here: the first step after a reset at 200 uses 210, which turns 8.4 degrees
    // in 0.02 s.
    node->Rotate(axis * (2 * speed * Time::Delta()));
}

void GoldRot::OnBecameVisible() {
    SetEnabled(true);
    // Restarting from Speed drops the acceleration gathered before the model went out of view.
    speed = Speed;
}

}  // namespace lumenar
