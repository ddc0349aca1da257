/*
 * Turns picked-up props and pet skills into timed states of the hero, with their effects, and
 * takes them away again. A prop acts at once, whereas most pet skills first pause the run for a
 * show: the request is kept in `gameEvent`, the pet's animation reports its end, and only then
 * does the effect start with the kept duration. Clearing skills take a separate way, through the
 * cut-scene or animation of `SkillManager`, which comes back to `OnSkillOver`. From then on `Step`
 * advances the clock of each state that is on and ends it when its time is up.
 */
#include "game/obstacles/skills/SkillControl.h"

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/physics/Collider.h"
#include "game/hero/camera/CameraEffects.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/models/ModelScaler.h"
#include "game/hero/models/PetModelController.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/rig/ShipsControl.h"
#include "game/obstacles/pickups/PropSpawn.h"
#include "game/obstacles/pickups/RainbowManger.h"
#include "game/obstacles/skills/CleanObstacleItem.h"
#include "game/obstacles/skills/SkillManager.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/Master.h"
#include "ui/collection/showroom/ShowSkillMoveCtr.h"
#include "ui/run/KillMosterEvent.h"

namespace lumenar {

namespace {

const Register<SkillControl, PowerUp> kRegistered;

// The name links starting and stopping: a repeated report from the animation finds the earlier
// routine by it.
constexpr std::string_view kSkillShowRoutine = "doSkillStartAniOverI";

// Seconds.
constexpr float kDefaultPropTime = 10;
constexpr float kCleanerLife = 2.5f;
constexpr float kSafeAfterFlight = 2;
constexpr float kSafeAfterPowerUp = 1.5f;
constexpr float kMagicBeforeGrowth = 1.5f;
constexpr float kMagicAfterGrowth = 1.1f;

constexpr float kNormalScale = 1.1f;

// Local places.
constexpr Vec3 kShieldPosition{0, 0.83f, 0};
constexpr Vec3 kMagnetPosition{0.6439494f, 0.1308687f, 0.09444891f};
constexpr Vec3 kMagnetAngles{-90, 0, 0};
constexpr Vec3 kSpeedUpPosition{-0.4f, 0, 1};
constexpr Vec3 kCarryingPetPosition{0.9559141f, 0.2676792f, -0.3746948f};
constexpr Vec3 kFlyItemPosition{-1.638311f, 0.6439089f, 0.3937455f};
constexpr Vec3 kFlyItemAngles{1.784793f, -92.84464f, 4.055311f};

// The slot is emptied before the node is destroyed, so it never keeps a reference to a destroyed
// effect. An empty slot is fine, which lets callers clean up without asking first.
void Remove(Ref<Node>& effect) {
    if (effect) std::exchange(effect, nullptr)->Destroy();
}

/// Replaces the effect in `slot` by a copy of `prefab`, if there is one.
void ShowEffect(Ref<Node>& slot, Ref<Template> prefab, Ref<Node> parent, Vec3 position = {}, Vec3 angles = {}) {
    // The old effect goes before the prefab is checked, so a missing prefab leaves the slot empty.
    // Callers that go on to use the slot must test it, as `EquipShield` does.
    Remove(slot);
    if (!prefab) return;
    slot = Instantiate(prefab, parent);
    slot->SetLocalPosition(position);
    slot->SetLocalEuler(angles);
}

// Walks the whole tree, because a child that is switched off itself does not come on with its
// parent.
void ActivateWithChildren(Node& node) {
    node.SetActive(true);
    for (const Ref<Node>& child : node.Children()) ActivateWithChildren(*child);
}

/// One frame on an effect's clock. True when its time is up.
bool Elapse(float& time, float duration) {
    time += Time::Delta();
    // The comparison is strict: an effect of 10 seconds is still on at exactly 10 and ends in the
    // first frame beyond.
    return time > duration;
}

/// The same for the effects whose use a level's goal may count.
bool ElapseCounted(float& time, float duration) {
    // Each counted effect adds the frame for itself. With the magnet and the shield both on, a
    // frame of 0.02 seconds adds 0.04 to the level's total.
    if (GameControl::IsLevelRun()) DynamicData::SetUsePropTime(DynamicData::UsePropTime() + Time::Delta());
    return Elapse(time, duration);
}

}  // namespace

void SkillControl::Describe(Type<SkillControl>& type) {
    type.Field("growAnim", &SkillControl::growAnim)
        .Field("scaleSize", &SkillControl::scaleSize)
        .Field("ShieldPrefab", &SkillControl::ShieldPrefab)
        .Field("CleanObstaclePrefab", &SkillControl::CleanObstaclePrefab)
        .Field("MagicEffectPrefab", &SkillControl::MagicEffectPrefab)
        .Field("MagnetEffectPrefab", &SkillControl::MagnetEffectPrefab)
        .Field("SpeedUpEffectPrefab", &SkillControl::SpeedUpEffectPrefab)
        .Field("flyItemObj", &SkillControl::flyItemObj)
        .Field("flySpeedMultiplier", &SkillControl::flySpeedMultiplier)
        .Field("flySpeed", &SkillControl::flySpeed)
        .Field("flyHeight", &SkillControl::flyHeight)
        .Method("FlyByPetStart", &SkillControl::FlyByPetStart)
        .Method("FlyByPetEnd", &SkillControl::FlyByPetEnd)
        .Method("FlyByItemStart", &SkillControl::FlyByItemStart)
        .Method("FlyByItemEnd", &SkillControl::FlyByItemEnd)
        .Method("EndSpeedUp", &SkillControl::EndSpeedUp)
        .Method("ObstacleToGold", &SkillControl::ObstacleToGold);
}

void SkillControl::OnCreated() {
    instance = this;
    character = Get<Character>();
    characterCtrl = Get<CharacterControl>();
    playerContainer = GetInChildren<ShipsControl>();
}

void SkillControl::OnStarted() {
    GameEventDispatcher::addListener(CharacterGetPropEvent::Name, {this, &SkillControl::OnCharacterGetProp});
    GameEventDispatcher::addListener(UsePetSkillEvent::Name, {this, &SkillControl::OnCharacterUsePetSkill});
}

void SkillControl::OnDestroyed() {
    GameEventDispatcher::removeListener(CharacterGetPropEvent::Name, {this, &SkillControl::OnCharacterGetProp});
    GameEventDispatcher::removeListener(UsePetSkillEvent::Name, {this, &SkillControl::OnCharacterUsePetSkill});
}

// The flag is tested before the clock, so the time of a state that is off stands still. Starting a
// state therefore has to set its time back to 0, or what is left from the last use would cut it
// short. The ride and the growth use the plain clock and do not count towards a level's goal.
void SkillControl::Step() {
    if (!Master::IsGameRun()) return;
    // Flights by pet end here too: both kinds share one flag and one clock, and `endSkill` leads
    // both types to `EndFly`.
    if (character->isFly && ElapseCounted(flyTime, flyDuration)) endSkill(SkillType::FLY_BY_ITEM);
    if (character->isMagnet && ElapseCounted(magnetTime, magnetDuration)) endSkill(SkillType::MAGNET);
    if (character->isShield && ElapseCounted(shieldTime, shieldDuration)) endSkill(SkillType::SHIELD);
    if (character->isRide && Elapse(rideTime, rideDuration)) EndRideDriver();
    if (character->isSpeedUp && ElapseCounted(speedUpTime, SpeedUpDuration)) endSkill(SkillType::SPEEDUP);
    // The giant's own clock: without it a grown hero would stay grown, and invincible, for the rest of the run.
    if (character->isGrowUp && Elapse(growTime, growDuration)) endSkill(SkillType::GrowUp);
}

void SkillControl::OnCharacterGetProp(const GameEvent& event) {
    const auto& prop = dynamic_cast<const CharacterGetPropEvent&>(event);
    const auto type = static_cast<PropSpawnType>(prop.propType);
    // A prop that brings no duration of its own, that is 0, lasts 10 seconds.
    const float duration = prop.duration == 0 ? kDefaultPropTime : prop.duration;
    VelkoLog::Log(fmt::format("OnCharacterGetProp:{}", engine::EnumName(type)));

    switch (type) {
        case PropSpawnType::Magnet:
            return UseMagnet(duration, SkillLauncher::PLAYER);
        case PropSpawnType::Flyer:
            return StartFly(duration, kFlyByItem);
        case PropSpawnType::PetItem:
            // For this prop the duration field carries the pet's number, counted from 1, and not a
            // time: 3 gives pet id 2.
            return onGotPetProp(engine::FloorToInt(duration) - 1);
        case PropSpawnType::SkillItem:
            return GameEventDispatcher::dispatcherEvent(this, PickUpPropEvent(static_cast<int>(type)));
        default:
            return;
    }
}

void SkillControl::onGotPetProp(int petId) {
    VelkoLog::Log(fmt::format("onGotPetProp:{}", petId));
    GameDataManager::setVal(G_DataType::Tmp_Data3, petId);
    GameEventDispatcher::dispatcherEvent(this, PickUpPetEvent(petId));
    playerContainer->petId = petId;
    playerContainer->CreatePet();
}

void SkillControl::OnCharacterUsePetSkill(const UsePetSkillEvent& event) {
    VelkoLog::Log("OnCharacterUsePetSkill");
    // The refusal comes before the event is stored, so a refused skill does not overwrite the one
    // whose show may still be going on.
    if (!SkillManager::Instance()->canUseSkill) return;
    // Stored before the switch, so that it is also there for types that have no case below.
    // `GrowUp` is one: nothing happens here, and it takes effect when `onSkillStartAniOver` is
    // called.
    gameEvent.emplace(event);

    switch (event.skillType) {
        case SkillType::MAGNET:
        case SkillType::SPEEDUP:
        case SkillType::FLY_BY_PET:
        case SkillType::SHIELD:
        case SkillType::OBSTACLE_TO_GOLD:
            // These types only start their show here. The effect itself waits for
            // `onSkillShowOver`, which has a matching case for each of them; a type added to this
            // group needs one there as well.
            SendUseSkill(event.skillType);
            return onSkillShowStart();
        case SkillType::CLEANOBSTACLE:
            // This way does not use the stored event: the cut-scene's end runs
            // `SkillManager::OnPlayerSkillEnd`, and that calls `OnSkillOver`.
            return SkillManager::Instance()->CreateSkillCG();
        case SkillType::RIDE_DRIVER:
            // The ride has no show and does not pause the run, so it starts before the animator is
            // told.
            StartRideDriver(event.duration);
            return SendUseSkill(event.skillType);
        case SkillType::RIDE_AIRSHIP:
            return playerContainer->StartRideAirShip();
        default:
            return;
    }
}

void SkillControl::SendUseSkill(SkillType type) {
    GameEventDispatcher::dispatcherEvent(characterCtrl,
                                         AnimatorEvent(AnimatorEventType::Use_Skill, static_cast<int>(type)));
}

// Whoever calls this relies on the pet's animation to report its end, since `onSkillShowOver` is
// what sets the run going again. As `Step` waits for the run, effects that are already on lose no
// time during the show.
void SkillControl::onSkillShowStart() {
    Master::SetState(GameState::Pause);
    Remove(magicEffectObj);
    Remove(magnetEffectObj);
    Remove(shieldParticle);
}

// Stopping the earlier routine first keeps a second report from applying the same skill twice.
// Before any pet skill has been accepted there is no event, and the call does nothing.
void SkillControl::onSkillStartAniOver() {
    StopRoutine(kSkillShowRoutine);
    if (gameEvent) StartRoutine(kSkillShowRoutine, doSkillStartAniOverI());
}

// Growth is the one effect that is applied while the show is still on. `onSkillShowOver` has no
// case for it and then merely lets the run go on, 1.5 + 1.1 = 2.6 seconds of waiting later.
Routine SkillControl::doSkillStartAniOverI() {
    if (gameEvent->skillType == SkillType::GrowUp) co_await Grow();
    onSkillShowOver();
}

Routine SkillControl::Grow() {
    ShowEffect(magicEffectObj, MagicEffectPrefab, playerContainer->node);
    co_await Seconds(kMagicBeforeGrowth);

    // The target is worked out from this node's own scale, not from the current one of the
    // container that grows: a scale of 1 and a `scaleSize` of 2 give 2.
    ModelScaler::instance().ScaleMode(playerContainer->PlayerContainer, node->LocalScale() * scaleSize, growAnim);
    character->isGrowUp = character->isInvicinble = true;
    // The clock is set here but does not advance until the run goes on, so the closing wait is not
    // taken from the giant's time.
    growTime = 0;
    growDuration = gameEvent->duration;
    co_await Seconds(kMagicAfterGrowth);
    Remove(magicEffectObj);
}

void SkillControl::onSkillShowOver() {
    VelkoLog::Log("onSkillShowOver");
    // The run goes on before the effect starts, and for every type, including those that have no
    // case below. Otherwise a show without an effect would leave the game paused.
    Master::SetState(GameState::Running);

    const float duration = gameEvent->duration;
    switch (gameEvent->skillType) {
        case SkillType::MAGNET:
            return UseMagnet(duration, SkillLauncher::PET);
        case SkillType::SPEEDUP:
            return SpeedUp(duration);
        case SkillType::FLY_BY_PET:
            return StartFly(duration, kFlyByPet);
        case SkillType::CLEANOBSTACLE:
        case SkillType::PET_SHEXIAN2:
            return CleanObstacle();
        case SkillType::SHIELD:
            return EquipShield(duration);
        case SkillType::OBSTACLE_TO_GOLD:
            return ObstacleToGold();
        case SkillType::RIDE_DRIVER:
            return StartRideDriver(duration);
        default:
            return;
    }
}

// Starts a flight or prolongs one. Without a pet it counts as a flight by item, whatever the
// caller asked for.
void SkillControl::StartFly(float duration, int type) {
    flyType = playerContainer->isHavePet ? type : kFlyByItem;
    // Has to stand before the flag is set below: a second flyer caught in the air restarts the
    // clock but does not play the take-off again.
    if (!character->isFly) SendUseSkill(SkillType::FLY_BY_ITEM);

    character->isInvicinble = character->isFly = true;
    character->flyHeight = flyHeight;
    character->flySpeedMultiplier = flySpeedMultiplier;
    character->flySpeed = flySpeed;
    flyTime = 0;
    flyDuration = duration;

    if (CameraEffects::Instance) CameraEffects::Instance->StartSpeedEffect(duration);
    // Puts the pet back in its remembered place, in case an earlier flight left it in the carrying
    // one.
    FlyByPetEnd();
    Remove(flyItemObj);
}

void SkillControl::UseMagnet(float duration, SkillLauncher launcher) {
    skillLauncher = launcher;
    // Only a pet's magnet gets an effect here. One the player picks up or uses sets the state
    // alone and leaves the slot as it is.
    if (launcher == SkillLauncher::PET) {
        const Ref<Node> carrier = playerContainer->petModelCtrl ? playerContainer->PetContainer : nullptr;
        ShowEffect(magnetEffectObj, MagnetEffectPrefab, carrier, kMagnetPosition, kMagnetAngles);
    }
    magnetDuration = duration;
    magnetTime = 0;
    character->isMagnet = true;
}

void SkillControl::EquipShield(float duration) {
    shieldDuration = duration;
    shieldTime = 0;
    character->isShield = true;
    ShowEffect(shieldParticle, ShieldPrefab, node, kShieldPosition);
    // The copy's parts may be switched off one by one, so the whole tree is switched on.
    if (shieldParticle) ActivateWithChildren(*shieldParticle);
}

void SkillControl::SpeedUp(float duration) {
    character->isSpeedUp = true;
    speedUpTime = 0;
    SpeedUpDuration = duration;
    characterCtrl->characterState->StartAcc(duration, nullptr, true);
    // The protection outlasts the speed-up: 10 seconds of speed give 11.5 without harm.
    character->healthy->SetInvincible(duration + kSafeAfterPowerUp);

    const Ref<Node> carrier = playerContainer->petModelCtrl ? playerContainer->petModelCtrl->node : nullptr;
    // The speed-up takes the magnet's slot, so showing one of the two removes the other's effect.
    ShowEffect(magnetEffectObj, SpeedUpEffectPrefab, carrier, kSpeedUpPosition);
}

void SkillControl::StartRideDriver(float duration) {
    VelkoLog::Log("SkillControl StartRideDriver!");
    character->isRide = true;
    rideTime = 0;
    rideDuration = duration;
    PlayerControl::Instance()->HideShadow();
    playerContainer->startRide();
}

// Starts at the hero's place but takes its direction from the model, which is what turns to face
// the way. The result is null without a prefab, and callers that need the node have to check.
Ref<Node> SkillControl::CreateCleaner() {
    if (!CleanObstaclePrefab) return nullptr;
    return Instantiate(CleanObstaclePrefab, node->Position(), characterCtrl->playerModelCtrl->node->Rotation());
}

void SkillControl::CleanObstacle() {
    CreateCleaner();
    // The skill is over as soon as the projectile is out, since that lives on by itself. This type
    // has no case in `endSkill`, so only the part common to all skills runs.
    endSkill(SkillType::CLEANOBSTACLE);
}

void SkillControl::OnSkillOver() {
    Master::SetState(GameState::Running);
    if (const Ref<Node> cleaner = CreateCleaner()) {
        // The showroom's mover is taken off the copy at once, before the projectile is set up, so
        // that two components do not move the same node.
        if (const auto showcaseMove = cleaner->Get<ShowSkillMoveCtr>()) showcaseMove->DestroyComponentNow();
        if (const auto projectile = cleaner->Get<CleanObstacleItem>()) projectile->Init(0, kCleanerLife);
    }
    endSkill(SkillType::CLEANOBSTACLE);
}

// First comes what every skill shares, telling the pet and removing the effect in the common slot,
// then the end of the given state. Types without a lasting state, such as `OBSTACLE_TO_GOLD`, are
// done after the first part.
void SkillControl::endSkill(SkillType type) {
    if (playerContainer->isHavePet && playerContainer->petModelCtrl) playerContainer->petModelCtrl->onSkillEnd();
    Remove(magnetEffectObj);

    switch (type) {
        case SkillType::GrowUp:
            return EndGrowUp();
        case SkillType::MAGNET:
            character->isMagnet = false;
            return;
        case SkillType::SPEEDUP:
            return EndSpeedUp();
        case SkillType::FLY_BY_PET:
        case SkillType::FLY_BY_ITEM:
            return EndFly();
        case SkillType::SHIELD:
            return DestroyShield();
        case SkillType::RIDE_DRIVER:
            return EndRideDriver();
        default:
            return;
    }
}

void SkillControl::EndFly() {
    // Reads and clears the flag in one step, so a second call returns here. It would otherwise
    // grant the safe time again and send the animator event twice.
    if (!std::exchange(character->isFly, false)) return;
    character->isJump = true;
    character->isInvicinble = false;
    // The flag that lasted as long as the flight gives way to 2 seconds of timed protection.
    character->healthy->SetInvincible(kSafeAfterFlight);
    Master::gameMode = GameMode::NormalRun;
    GameEventDispatcher::dispatcherEvent(characterCtrl, AnimatorEvent(AnimatorEventType::Rise_To_Air));
    if (RainbowManger::instance) RainbowManger::instance->ExitRainbowRoad();
}

void SkillControl::EndGrowUp() {
    // Guarded like `EndFly`: without the check, a call for a hero who is not grown would take away
    // an invincibility that came from something else.
    if (!std::exchange(character->isGrowUp, false)) return;
    character->isInvicinble = false;
    character->healthy->SetInvincible(kSafeAfterPowerUp);
    // Shrinks to a fixed 1.1 and not to the size before the growth, so the result does not depend
    // on `scaleSize`.
    ModelScaler::instance().ScaleMode(playerContainer->PlayerContainer, Vec3::One() * kNormalScale, growAnim);
}

void SkillControl::EndRideDriver() {
    VelkoLog::Log("EndRideDriver");
    if (!std::exchange(character->isRide, false)) return;
    PlayerControl::Instance()->ShowShadow();
    playerContainer->endRide();
}

// Needs no guard, because clearing the flag and emptying the slot can be repeated.
// `SkillManager::EndProp` calls it directly, past `endSkill`.
void SkillControl::DestroyShield() {
    character->isShield = false;
    Remove(shieldParticle);
}

// Only the flag has to go. The acceleration and the protection were each given their own duration
// in `SpeedUp`.
void SkillControl::EndSpeedUp() { character->isSpeedUp = false; }

Ref<Node> SkillControl::PetHolder() {
    if (!playerContainer->isHavePet) return nullptr;
    // The place is taken once, on the first call. Anything that moves the holder must therefore
    // fetch it through this method beforehand, as `FlyByPetStart` does, or the carrying place
    // would be remembered as the normal one.
    if (!petOriginalPos) petOriginalPos = playerContainer->PetContainer->LocalPosition();
    return playerContainer->PetContainer;
}

void SkillControl::FlyByPetStart() {
    const Ref<Node> holder = PetHolder();
    if (!holder) return;
    characterCtrl->playerModelCtrl->startFlyByPet();
    holder->SetLocalPosition(kCarryingPetPosition);
}

void SkillControl::FlyByPetEnd() {
    if (const Ref<Node> holder = PetHolder()) holder->SetLocalPosition(*petOriginalPos);
}

void SkillControl::FlyByItemStart() {
    if (flyItemObj) flyItemObj->SetLocalPose(kFlyItemPosition, Quat::Euler(kFlyItemAngles), Vec3::One());
}

void SkillControl::FlyByItemEnd() { Remove(flyItemObj); }

void PowerUp::OnTriggerEntered(Ref<engine::Collider> other) {
    if (other->node->HasTag("Player")) node->SetActive(false);
}

}  // namespace lumenar
