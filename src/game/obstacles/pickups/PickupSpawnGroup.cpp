/*
 * Lends pooled collectibles to a group's slots during the run, and turns child nodes into slot
 * positions and back for authoring. A display starts in ShowPickup, either called directly or when
 * the player enters the trigger; it resets the shared state and starts InitPickUp, which draws the
 * special slot and then fills the slots in order. HidePickup gives slots back by index. `position`
 * and `pickupArr` share that index, so the slots must not change while a display is up.
 */
#include "game/obstacles/pickups/PickupSpawnGroup.h"

#include "core/log/VelkoLog.h"
#include "engine/physics/Collider.h"
#include "game/run/pool/SpawnManager.h"

namespace lumenar {

namespace {

const Register<PickupSpawnGroup> kRegistered;

// ShowPickup starts the routine under this name and HidePickup stops it by the same one.
constexpr std::string_view kFillRoutine = "InitPickUp";
/// Puts the neighbours in a string of coins out of step.
constexpr float kTurnPerSlot = 20;

bool IsCoin(int spawnID) { return spawnID == 1 || spawnID == 2; }

}  // namespace

Vec3 PickupSpawnGroup::StartPickupPosition() const {
    return position.empty() ? node->Position() : node->TransformPoint(position.front());
}

void PickupSpawnGroup::OnTriggerEntered(Ref<engine::Collider> other) {
    // A second display would lose hold of the first one's coins, which then stay on the piece when it is reused.
    if (!isSpawned && other->node->HasTag("Player") && other->node->Name() == "Player") ShowPickup();
}

void PickupSpawnGroup::ShowPickup() {
    // Sized here because InitPickUp counts its slots by this array, not by `position`.
    pickupArr.assign(position.size(), nullptr);
    // DrawSpecialSlot may leave this untouched, so the last display's special slot has to be
    // forgotten first.
    boxPosId = -1;
    isDropBinggan = false;
    isSpawned = true;
    StartRoutine(kFillRoutine, InitPickUp());
}

Routine PickupSpawnGroup::InitPickUp() {
    DrawSpecialSlot();
    for (int slot = 0; slot < std::ssize(pickupArr); ++slot) {
        FillSlot(slot);
        co_await Seconds(spawnGroupShowType == SpawnGroupShowType::顺序出现 ? interval : 0);
    }
}

void PickupSpawnGroup::DrawSpecialSlot() {
    // The upper bound is exclusive, so a rate of 30 succeeds for the draws 0 to 29, which is 30 in
    // 100.
    isDropBinggan = Random::Int(0, 100) < fruitRate;
    if (isInvitation || isTelephoneFare) {
        boxPosId = Random::Int(0, static_cast<int>(position.size()));
    } else if (isDropBinggan) {
        // Turns a number from 1 into an index: limits of 3 and 5 draw 3, 4 or 5, which are slots
        // 2, 3 and 4.
        boxPosId = Random::Int(minFruitIndex, maxFruitIndex + 1) - 1;
    }
}

void PickupSpawnGroup::FillSlot(int slot) {
    const bool isSpecial = slot == boxPosId;
    const Ref<Node> object = SpawnManager::Instance()->GetSpawnObject(SpawnType::收集物, spawnID);
    // The slot stays null, and the routine goes on with the next one.
    if (!object) return VelkoLog::Log(isSpecial ? "Init Pickup == null 10" : "Init Pickup == null 2");

    object->SetParent(node, KeepPose::Local);
    object->SetLocalPose(position[slot], Quat::Identity(), Vec3::One());
    // The pose above is relative to the group; this sets the rotation in the world, so a tilted
    // group doesn't tilt the special pickup.
    if (isSpecial) object->SetRotation(Quat::Identity());
    // Adds to the rotation set above: slot 3 gets 3 * 20 = 60 more than slot 0.
    if (IsCoin(spawnID)) object->Rotate(Vec3::Up(), slot * kTurnPerSlot);
    object->SetActive(true);
    if (const auto pickup = object->Get<PickupSpawn>()) {
        pickup->Init();
        pickup->SetParabolaAttribute(spawnGroupEffectType, startSpeed, height, time, shift, forward);
        pickup->isAbsorb = isAutoAbsorb;
    }
    pickupArr[slot] = object;
}

void PickupSpawnGroup::HidePickup(int id) {
    // A slot past the display's end has nothing to give back.
    const bool isSlot = id >= 0 && id < std::ssize(pickupArr);
    // One that was collected has left, and may be another group's by now.
    if (const Ref<Node> object = isSlot ? pickupArr[id] : nullptr; object && object->Parent() == node)
        SpawnManager::Instance()->PutbackSpawnObject(object);
    // Stops the filling of all remaining slots, even when `id` names no slot.
    StopRoutine(kFillRoutine);
    if (isSlot) pickupArr[id] = nullptr;
}

void PickupSpawnGroup::Serialize() {
    if (spawnGroupType == SpawnGroupType::曲线) {
        SplineSerialize();
    } else {
        ManualSerialize();
    }
}

void PickupSpawnGroup::SplineSerialize() {
    if (node->ChildCount() > 0 && node->Child(0)->Name().starts_with("point")) {
        VelkoLog::Log("CreatePickUp");
        node->Send("CreateGolds");
        // The control points must be gone before ManualSerialize, which would take them for slots.
        node->Send("HideSplineController");
    }
    ManualSerialize();
}

void PickupSpawnGroup::ManualSerialize() {
    // Without children the stored slots are kept, so a second call doesn't wipe them.
    if (node->ChildCount() == 0) return;
    position.clear();
    for (const Ref<Node>& child : node->Children()) {
        position.push_back(child->LocalPosition());
        child->DestroyNow();
    }
}

void PickupSpawnGroup::Deserialize() {
    // Existing children would otherwise be doubled.
    if (node->ChildCount() > 0) return;
    for (Vec3 slot : position) {
        const Ref<Node> object = SpawnManager::Instance()->GetSpawnObjectInEdit(SpawnType::收集物, spawnID);
        if (!object) return;
        object->SetParent(node);
        object->SetLocalPosition(slot);
        object->SetRotation(Quat::Identity());
        object->SetActive(true);
    }
}

void PickupSpawnGroup::DrawEditorGuidesSelected(EditorView& view) {
    if (spawnGroupEffectType != SpawnGroupEffectType::抛物线 || time <= 0) return;

    // Solves height + startSpeed * t + gravity * t² / 2 = 0 for t = time. Height 2, speed 3 and
    // time 1 give -10, and 2 + 3 - 5 is 0.
    const float gravity = (-height - startSpeed * time) * 2 / (time * time);
    const auto pointAt = [&](float share) {
        const float t = time * share;
        const Vec3 offset{shift * (1 - share), height + startSpeed * t + gravity * t * t / 2, forward * (1 - share)};
        return node->Position() + node->TransformDirection(offset);
    };
    // A float, so that the divisions below give fractions; the last point has share 1 and lies on
    // the node itself.
    constexpr float kSegments = 50;
    for (int i = 0; i < kSegments; ++i)
        view.DrawLine({}, pointAt(i / kSegments), pointAt((i + 1) / kSegments), Color::Red());
}

}  // namespace lumenar
