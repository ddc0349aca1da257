// The start scene's camera views and its pet stand.

#include "core/items/ItemID.h"
#include "core/log/VelkoLog.h"
#include "systems/pets/PetModelManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/collection/heroes/StartSceneCtrl.h"

namespace lumenar {
namespace {

// The routine's wait and the divisor in Glide both use this, so the glide's flags drop at about
// the moment its fraction reaches 1.
constexpr float kGlideTime = 2;
constexpr int kCameraSlots = 4;
constexpr std::string_view kPetStand = "Pet/PetPosition";
constexpr Vec3 kPetStandHome{-8.346f, 3.999f, 5.475f};
constexpr float kEggScale = 0.002f;
constexpr float kDressDelay = 0.01f;
constexpr std::string_view kGlideRoutine = "WaitAndStop";

}  // namespace

void StartSceneCtrl::TurnCamera(Quat rotation) {
    if (!sceneCamera) {
        VelkoLog::Warning("StartSceneCtrl: no camera");
        return;
    }
    sceneCamera->SetLocalRotation(rotation);
}

// Maps the selected hero to one of four views by the remainder of its distance from the first
// role: an id five above Role1 gives 5 % 4 = 1, and one just below it gives -1, raised to 3.
// Without isCameraMove or the interface, slot 0 is used. The result is empty when the list is too
// short or its entry is null, so callers must test it.
Ref<Node> StartSceneCtrl::RoleCameraSlot() const {
    int slot = 0;
    if (isCameraMove && NXUIInterface::instance) {
        slot = (NXUIInterface::instance->GetSelectedRoleId() - ItemID::Role1) % kCameraSlots;
        // A chosen id below the first role would give a negative remainder, which addresses no slot.
        if (slot < 0) slot += kCameraSlots;
    }
    if (slot < static_cast<int>(playerCameraPosition.size()) && playerCameraPosition[slot]) return playerCameraPosition[slot];
    VelkoLog::Warning(fmt::format("StartSceneCtrl: no camera slot {}", slot));
    return {};
}

Vec3 StartSceneCtrl::GetRoleCameraPosition() const {
    if (const Ref<Node> slot = RoleCameraSlot()) return slot->LocalPosition();
    // With no slot the camera's own position is returned, so applying the result leaves the camera
    // where it is.
    return sceneCamera ? sceneCamera->LocalPosition() : Vec3{};
}

Quat StartSceneCtrl::GetRoleCameraRotation() const {
    if (const Ref<Node> slot = RoleCameraSlot()) return slot->LocalRotation();
    return sceneCamera ? sceneCamera->LocalRotation() : Quat{};
}

void StartSceneCtrl::LookOnPet() {
    if (petCameraPosition) return TurnCamera(petCameraPosition->LocalRotation());
    VelkoLog::Warning("StartSceneCtrl: no pet view");
}

// The stand goes back to its home position as well as the view turning. A missing stand is passed
// over and the camera still turns.
void StartSceneCtrl::LookDaverinFromPet() {
    if (const Ref<Node> stand = node->FindChild(kPetStand)) stand->SetLocalPosition(kPetStandHome);
    TurnCamera(GetRoleCameraRotation());
}

void StartSceneCtrl::LookLevelScene() {
    if (levelRot) return TurnCamera(levelRot->LocalRotation());
    VelkoLog::Warning("StartSceneCtrl: no level view");
}

void StartSceneCtrl::BackFromLevelScene() { TurnCamera(GetRoleCameraRotation()); }

void StartSceneCtrl::GoNowPlayer(int index) {
    // An index must be valid in both lists, so the shorter one sets the limit: five positions with
    // four rotations allow 0 to 3.
    if (!sceneCamera || index < 0 || index >= static_cast<int>(std::min(lookPositions.size(), lookRotations.size()))) {
        VelkoLog::Warning(fmt::format("StartSceneCtrl: no boat position {}", index));
        return;
    }
    sceneCamera->SetLocalPosition(lookPositions[index]);
    sceneCamera->SetLocalEuler(lookRotations[index]);
}

// The ride glide: two seconds from the hero's view to the ride's, or back, looking at the ride all the while.

void StartSceneCtrl::LookRide() {
    isLookDaverinFromeRide = false;
    isLookRide = true;
    StartRoutine(kGlideRoutine, WaitAndStop());
}

void StartSceneCtrl::LookDaverinFromRide() {
    // Step tests isLookRide first, so if it stayed set the camera would go on gliding towards the
    // ride.
    isLookRide = false;
    isLookDaverinFromeRide = true;
    StartRoutine(kGlideRoutine, WaitAndStop());
}

// Stamps the start that Glide measures from, then clears the flags after the wait, which is what
// stops Step from moving the camera.
Routine StartSceneCtrl::WaitAndStop() {
    beginTime = Time::Now();
    co_await Seconds(kGlideTime);
    isLookDaverinFromeRide = false;
    isLookRide = false;
    isLookPet = false;
}

void StartSceneCtrl::Step() {
    if (isLookRide) {
        Glide(cameraPosition, cameraLookRidePosition);
    } else if (isLookDaverinFromeRide) {
        Glide(cameraLookRidePosition, cameraPosition);
    }
}

void StartSceneCtrl::Glide(Vec3 from, Vec3 to) {
    if (!sceneCamera) return;
    // Half a second after the start the fraction is 0.5 / 2 = 0.25, a quarter of the way. The
    // clamp holds the camera at the end point if a frame falls after the two seconds.
    sceneCamera->SetLocalPosition(Lerp(from, to, Clamp01((Time::Now() - beginTime) / kGlideTime)));
    // The direction to the ride depends on where the camera stands, so this has to follow the
    // move.
    sceneCamera->LookAt(ridePosition);
}

// The pet stand.

void StartSceneCtrl::CreatePet(int petId) {
    // The old model goes before the new one is looked up, so a failed lookup leaves no pet at all.
    if (Pet) Pet->Destroy();
    Pet = PetModelManager::SharedPetModelManager()->GetPetModel(petId, ModelType::GAME);
    if (!Pet) {
        VelkoLog::Warning(fmt::format("StartSceneCtrl: no model for pet {}", petId));
        return;
    }
    StartRoutine(ChangeDress(petId));
    if (const Ref<Node> stand = node->FindChild(kPetStand)) {
        AddChildToParent(Pet, stand);
    } else {
        VelkoLog::Warning(fmt::format("StartSceneCtrl: no {}", kPetStand));
    }
    Pet->SetLocalPosition({});
    // The scale has to be set after the parenting, because AddChildToParent resets it to one.
    const float scale = Pet->Name() == "PetEgg" ? kEggScale : 1;
    Pet->SetLocalScale({scale, scale, scale});
    Pet->SetLocalEuler({});
}

Routine StartSceneCtrl::ChangeDress(int petId) {
    co_await Seconds(kDressDelay);
    // The pet may have gone during the wait, so it is tested again here. The id is sent first,
    // since the dress message carries none.
    if (!Pet) co_return;
    Pet->Send("setPetId", petId);
    Pet->Send("updatePetDress");
}

void StartSceneCtrl::AddChildToParent(Ref<Node> child, Ref<Node> parent) {
    if (!child) return;
    child->SetParent(parent, KeepPose::Local);
    child->SetLocalPose({}, Quat{}, Vec3::One());
}

}  // namespace lumenar
