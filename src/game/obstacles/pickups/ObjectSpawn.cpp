/*
 * Fills the authored poses with pooled objects and returns them later, both through routines that
 * handle one entry a frame to spread the cost. The objects list links the two: its index matches
 * the pose index, and DestroySpawn walks it to find what to give back. In the editor,
 * GetObjectTransform folds children into the pose lists and CreateObjectInEdit unfolds them again.
 */
#include "game/obstacles/pickups/ObjectSpawn.h"

#include "game/run/pool/SpawnManager.h"

namespace lumenar {

namespace {
const Register<ObjectSpawn> kRegistered;
}

void ObjectSpawn::Describe(Type<ObjectSpawn>& type) {
    type.Field("type", &ObjectSpawn::type)
        .Field("objPosition", &ObjectSpawn::objPosition)
        .Field("objRotation", &ObjectSpawn::objRotation)
        .Field("objScale", &ObjectSpawn::objScale)
        .Method("CreateObject", &ObjectSpawn::CreateObject)
        .Method("DestroySpawn", &ObjectSpawn::DestroySpawn)
        .Method("GetObjectTransform", &ObjectSpawn::GetObjectTransform)
        .Method("CreateObjectInEdit", &ObjectSpawn::CreateObjectInEdit);
}

void ObjectSpawn::CreateObject() {
    // Every slot is null until its frame comes, so a teardown that begins early skips the unfilled
    // ones.
    objects.assign(objPosition.size(), nullptr);
    StartRoutine(InitObject());
}

Routine ObjectSpawn::InitObject() {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objects[i] = SpawnManager::Instance()->GetObjectFromPool(type);
        // When the pool yields nothing, the slot stays null and the later poses are still filled.
        if (objects[i]) Place(*objects[i], i);
        // Thirty poses therefore take thirty frames to appear.
        co_await NextFrame();
    }
}

void ObjectSpawn::Place(Node& object, std::size_t pose) {
    // The lists are authored side by side; a short rotation or scale list must not read past its end.
    object.SetParent(node);
    // The pose is relative to the new parent, so the parent is set first.
    object.SetLocalPose(objPosition[pose], pose < objRotation.size() ? objRotation[pose] : Quat::Identity(),
                        pose < objScale.size() ? objScale[pose] : Vec3::One());
    // Activated last, so the object comes to life already in its place.
    object.SetActive(true);
}

void ObjectSpawn::DestroySpawn() {
    if (SpawnManager::Instance()) StartRoutine(DestroySpawnRoutine());
}

Routine ObjectSpawn::DestroySpawnRoutine() {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The list keeps its entries, and one that has gone back may be someone else's by now.
        if (objects[i] && objects[i]->Parent() == node) SpawnManager::Instance()->AddObjectToPool(objects[i]);
        co_await NextFrame();
    }
}

void ObjectSpawn::GetObjectTransform() {
    // Without this, a run on a folded node would wipe the stored poses.
    if (node->ChildCount() == 0) return;
    objPosition.clear();
    objRotation.clear();
    objScale.clear();
    for (const Ref<Node>& child : node->Children()) {
        objPosition.push_back(child->LocalPosition());
        objRotation.push_back(child->LocalRotation());
        objScale.push_back(child->LocalScale());
        // Removing the child leaves the node empty, which CreateObjectInEdit requires.
        child->DestroyNow();
    }
}

void ObjectSpawn::CreateObjectInEdit() {
    // Existing children mean the poses are already unfolded, and a second run would double them.
    if (node->ChildCount() > 0) return;
    for (std::size_t i = 0; i < objPosition.size(); ++i) {
        if (const auto object = SpawnManager::Instance()->GetSpawnObjectInEdit(SpawnType::障碍物, type))
            Place(*object, i);
    }
}

}  // namespace lumenar
