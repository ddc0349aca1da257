/*
 * Builds, seats and swaps the models that travel with the hero. Init starts the routine that makes
 * the role and then makes the pet; CallRole and CallMech later replace the hero's model through
 * the same BuildModel, which rebinds the controller and the renderers that healthy holds. A ride
 * by startRide puts a driver under DriverContainer and lifts the pet until endRide, while
 * StartRideAirShip leaves a ship in the world and DriveAirShip seats the hero's model in it.
 * Whether a mech or a role is shown is kept only in the name of playerObj. DriveAirShip
 * dereferences characterCtrl, which nothing here assigns, so it must be set beforehand.
 */
#include "game/hero/rig/ShipsControl.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/DriverModelController.h"
#include "game/hero/models/PetModelController.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/movement/CharacterState.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/weapons/BulletEmitter.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/pets/PetModelManager.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {

namespace {

const Register<ShipsControl> kRegistered;

// The driver that startRide loads, "Players/Driver/Driver_1". The airship takes its number from
// the attack control's driverId instead.
constexpr int kRideDriver = 1;
constexpr float kSettleTime = 1;  ///< that a new model, or a hero in his seat, is given
constexpr float kBoardingTime = 0.7f;
constexpr float kChangeEffectTime = 0.5f;

// Role indices start at 0 and the names at 1, so index 0 gives "Mech1". The same string picks the
// template and names the live node, and IsMechShown compares against it, so the two must not drift
// apart.
std::string MechName(int roleIndex) { return fmt::format("Mech{}", roleIndex + 1); }
std::string DriverPath(int driverId) { return fmt::format("Players/Driver/Driver_{}", driverId); }

// Overwrites the whole local pose, so an offset, turn or scale that the template brought along
// does not survive the seating.
void Seat(Node& model, Ref<Node> holder, Vec3 place = {}) {
    model.SetParent(holder, KeepPose::Local);
    model.SetLocalPose(place, {}, Vec3::One());
}

/// None, and a fault, when there is no such template.
Ref<Node> CreateModel(const std::string& path, Ref<Node> holder) {
    const Ref<Template> original = Templates::Require(path);
    if (!original) return nullptr;
    const Ref<Node> model = Instantiate(original, holder);
    Seat(*model, holder);
    return model;
}

// Takes the caller's field by reference and clears it, so later null checks see that the model is
// gone. An empty field is fine.
void Discard(Ref<Node>& model) {
    if (model) model->Destroy();
    model = nullptr;
}

}  // namespace

void ShipsControl::Describe(Type<ShipsControl>& type) {
    type.Field("PlayerContainer", &ShipsControl::PlayerContainer)
        .Field("PetContainer", &ShipsControl::PetContainer)
        .Field("DriverContainer", &ShipsControl::DriverContainer)
        .Field("changeEffect", &ShipsControl::changeEffect)
        .Field("airShipHeight", &ShipsControl::airShipHeight)
        .Method("CallRole", &ShipsControl::CallRole)
        .Method("CallMech", &ShipsControl::CallMech)
        .Method("ChangeMechToRole", &ShipsControl::ChangeMechToRole);
}

// Init and BuildModel use healthy unchecked, so a Healthy has to sit at or below this node.
void ShipsControl::OnCreated() {
    instance = this;
    healthy = GetInChildren<Healthy>();
}

// The callback is stored before the containers are filled, because the CreatePlayer routine
// started there is what consumes it.
void ShipsControl::Init(OnPlayerInitCallback callback) {
    onPlayerInitCallback = std::move(callback);
    PetContainerTrans = PetContainer;
    InitContainer();
    healthy->Init();
}

void ShipsControl::InitContainer() {
    StartRoutine(CreatePlayer());
    CreatePet();
}

// When the template is missing, playerObj and playerModelCtrl both end up null; the callers test
// for that and go on without a model.
void ShipsControl::BuildModel(const std::string& path, int roleIndex, const std::string& name) {
    Discard(playerObj);
    playerObj = CreateModel(path, PlayerContainer);
    if (playerObj && !name.empty()) playerObj->SetName(name);
    playerModelCtrl = playerObj ? playerObj->Get<PlayerModelController>() : nullptr;
    if (playerModelCtrl) {
        playerModelCtrl->Init(characterCtrl, false);
        playerModelCtrl->roleIndex = roleIndex;
        playerModelCtrl->CheckWeapon();
        // A mech steps out with one of its two openings.
        if (!name.empty()) playerModelCtrl->PlayOpenAni(Random::Int(0, 2));
    }
    // Gathered again after each swap, since the renderers of the discarded model are no use to
    // healthy any more.
    healthy->renders = node->GetAllInChildren<engine::SkinnedMeshRenderer>();
    engine::Resources::ReleaseUnused();
}

Routine ShipsControl::CreatePlayer() {
    playerId = GameDataManager::getCurrentRoleIndex();
    // Index 0 loads "Players/Player_1". No name is passed, which BuildModel takes as a role: no
    // renaming and no opening animation.
    BuildModel(fmt::format("Players/Player_{}", playerId + 1), playerId);
    if (playerModelCtrl) {
        const Ref<PlayerControl> hero = PlayerControl::Instance();
        const auto level = LevelModelManager::Instance();
        // Only a running level with its model manager decides the mode; otherwise the hero keeps
        // the one he has. CallRole comes through here too, so a return from the mech sets the
        // level's starting mode again.
        if (level && ModelLevelManager::instance()) hero->isShootMode = level->GetStartShootMode();
        if (const auto animator = hero->playerAnimCtrl->animator) animator->SetBool("IsShootMode", hero->isShootMode);
        CreatePetOffsetPos();
    }
    co_await Seconds(kSettleTime);
    // The field is emptied before the call, so the callback runs once: a later CallRole passes
    // through here and finds nothing to call.
    if (const auto callback = std::exchange(onPlayerInitCallback, nullptr)) callback();
}

// Puts a marker under the hero's model at the pet holder's present world pose, so that it moves
// and turns with the model from then on. playerModelCtrl must be set, as CreatePlayer checks
// before calling.
void ShipsControl::CreatePetOffsetPos() {
    if (!PetContainer) return;
    const Ref<Node> point = Node::Create("宠物位置辅助点", playerModelCtrl->node);
    point->SetPosition(PetContainer->Position());
    point->SetRotation(PetContainer->Rotation());
    PlayerControl::Instance()->petOffsetTrans = point;
}

// Compares with the mech of the current role index: for index 2 the node must be called "Mech3".
// If the stored index changes while a mech stands, the answer turns false.
bool ShipsControl::IsMechShown() const {
    return playerObj && playerObj->Name() == MechName(GameDataManager::getCurrentRoleIndex());
}

Routine ShipsControl::CreateMech() {
    const int index = GameDataManager::getCurrentRoleIndex();
    // The right mech already stands there, so it only plays an opening again, without a rebuild or
    // a camera move.
    if (IsMechShown()) {
        if (playerModelCtrl) playerModelCtrl->PlayOpenAni(Random::Int(0, 2));
        co_return;
    }
    // The old model leaves before the camera move begins; the Discard in BuildModel then finds an
    // empty field.
    Discard(playerObj);
    const float clipLength = CameraFollow::Instance ? CameraFollow::Instance->PlayCallMechCameraMove() : 0;
    BuildModel("Mechs/" + MechName(index), index, MechName(index));
    // With a camera clip of 1.5 seconds the routine ends 2.5 seconds after the build, and without
    // a camera after 1.
    co_await Seconds(clipLength);
    co_await Seconds(kSettleTime);
}

void ShipsControl::ChangeMechToRole() {
    if (!IsMechShown()) return;
    // Has to come before CallRole, which destroys the node whose position the effect takes.
    if (changeEffect) Instantiate(changeEffect, playerObj->Position(), Quat{})->Destroy(kChangeEffectTime);
    CallRole();
}

void ShipsControl::CreatePet() {
    petId = GameDataManager::getCurrentPetIndex();
    // Cleared first, so that the early returns below leave it false; it turns true only once a
    // model is seated.
    isHavePet = false;
    if (petId < 0) return;

    Discard(Pet);
    if (const auto models = PetModelManager::SharedPetModelManager()) Pet = models->GetPetModel(petId, ModelType::GAME);
    if (!Pet) {
        // No model for this index: the blackboard is told -1, the same sign for no pet that is
        // tested above.
        GameDataManager::setVal(G_DataType::Pet_ID, -1);
        return;
    }
    Seat(*Pet, PetContainer);
    engine::Resources::ReleaseUnused();
    petModelCtrl = Pet->Get<PetModelController>();
    if (petModelCtrl) {
        petModelCtrl->setPetId(petId);
        petModelCtrl->init(characterCtrl);
        petModelCtrl->playPetRollAroundPlayer();
    }
    isHavePet = true;
    GameDataManager::setVal(G_DataType::Pet_ID, petId);
}

void ShipsControl::UpgradeRoleInGame() { healthy->ResetHealth(); }

// The driver is rebuilt on each call, even during a ride, but the pet is lifted only when the ride
// begins. A holder at height 1 goes to 2, stays at 2 on a second call, and endRide puts it back to
// 1.
void ShipsControl::startRide() {
    VelkoLog::Log("ShipsControl startRide!");
    Discard(Driver);
    Driver = CreateModel(DriverPath(kRideDriver), DriverContainer);
    engine::Resources::ReleaseUnused();
    driverModelCtrl = Driver ? Driver->Get<DriverModelController>() : nullptr;
    VelkoLog::Log("driverModelCtrl :", driverModelCtrl);
    if (driverModelCtrl) driverModelCtrl->init(characterCtrl);

    // A ride taken during a ride lifts the pet no further, or its end would leave him floating for the rest of the run.
    if (!std::exchange(isDriver, true) && PetContainer) {
        tempPetConPos = PetContainer->LocalPosition();
        PetContainer->SetLocalPosition(tempPetConPos + Vec3::Up());
    }
    if (playerModelCtrl) playerModelCtrl->startDriver();
}

// Does nothing unless a ride is on, because tempPetConPos holds a meaningful place only between
// startRide and endRide.
void ShipsControl::endRide() {
    if (!std::exchange(isDriver, false)) return;
    if (playerModelCtrl) playerModelCtrl->endDriver();
    if (PetContainer) PetContainer->SetLocalPosition(tempPetConPos);
    Discard(Driver);
    driverModelCtrl = nullptr;
}

void ShipsControl::StartRideAirShip() {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    Discard(AirShip);
    const Ref<Template> original = Templates::Require(DriverPath(hero->attackCtrl->driverId));
    // Without a template the hero keeps his input and speed and simply runs on.
    if (!original) return;

    // The template's own position is where the ship waits, as seen from the hero.
    AirShip = Instantiate(original);
    engine::Resources::ReleaseUnused();
    // The position is read before Seat changes the parent, so it is still the template's own. It
    // becomes an offset from PlayerContainer, and the next line detaches the ship so that it does
    // not run along with him.
    Seat(*AirShip, PlayerContainer, AirShip->Position());
    AirShip->SetParent(nullptr);
    if (const auto emitter = AirShip->Get<BulletEmitter>()) {
        hero->attackCtrl->EnableWeapon(emitter);
        StartRoutine("DriveAirShip", DriveAirShip());
    }
    hero->EnableInput = false;
    hero->character->trackId = 0;
    hero->characterState->SetSpeedImmediate(0);
}

Routine ShipsControl::DriveAirShip() {
    if (playerModelCtrl) playerModelCtrl->startDriveAirShip();
    characterCtrl->character->isRide = true;
    co_await Seconds(kBoardingTime);
    // Checked again after the wait, since the ship or the hero's model may have gone in the
    // meantime.
    if (!AirShip || !playerObj) co_return;

    AirShip->SetParent(DriverContainer);
    // The hero may have run on while he boarded.
    AirShip->SetLocalPose({}, {}, Vec3::One());
    // The hero becomes a child of the ship, airShipHeight above its origin, and so moves wherever
    // DriverContainer takes it.
    Seat(*playerObj, AirShip, {0, airShipHeight, 0});
    co_await Seconds(kSettleTime);
    Master::SetState(GameState::Running);
    if (NXUIInterface::instance) NXUIInterface::instance->SetIsShowCross(true);
}

// Puts the model back on its seat, for instance after airShipHeight changed. It also zeroes x and
// z, in the frame of whatever parent the model has.
void ShipsControl::changePlayerPos_Y() {
    if (playerObj) playerObj->SetLocalPosition({0, airShipHeight, 0});
}

}  // namespace lumenar
