/*
 * Handles a power-up's collection and its exchange with a plan's record. DeSerialize places and
 * arms the prop, and GetProp then announces it once, returns it to the pool and shows its effect.
 * `isTriggered` links the two: it stays set until the next DeSerialize.
 */
#include "game/obstacles/pickups/PropSpawn.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/physics/Collider.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/obstacles/pickups/RainbowManger.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "game/run/pool/SpawnManager.h"

namespace lumenar {

namespace {
const Register<PropSpawn> kRegistered;
}

void PropSpawn::Describe(Type<PropSpawn>& type) {
    type.Field("propType", &PropSpawn::propType).Field("particle", &PropSpawn::particle);
}

void PropSpawn::OnEnabled() {
    const bool hasPet = GameDataManager::getVali(G_DataType::Pet_ID) >= 0;
    // A negative pet number means no pet; with one already there, the item takes itself off the
    // road.
    if (propType == PropSpawnType::PetItem && hasPet) node->SetActive(false);
}

void PropSpawn::GetProp(Ref<CharacterControl> playerControl) {
    // The exchange sets the flag and yields its old value, so a second contact ends here without
    // another event.
    if (std::exchange(isTriggered, true)) return;
    VelkoLog::Log("GetProp:", node);

    GameEventDispatcher::dispatcherEvent(this,
                                         CharacterGetPropEvent(playerControl, static_cast<int>(propType), duration));
    SpawnManager::Instance()->AddObjectToPool(node);
    if (propType == PropSpawnType::Flyer && RainbowManger::instance) RainbowManger::instance->EnterRainbowRoad();
    ShowBriefEffect(particle, node->Position(), node->Rotation());
}

PropSpawnInfo PropSpawn::Serialize() const {
    PropSpawnInfo info;
    RecordLocalPose(info, *node);
    info.spawnID = spawnID;
    info.duration = duration;
    info.showRate = showRate;
    // Without a sphere the record keeps its default radius.
    if (const auto sphere = Get<engine::SphereCollider>()) info.colliderRadius = sphere->Radius();
    return info;
}

void PropSpawn::DeSerialize(const PropSpawnInfo& info) {
    ApplyLocalPose(*node, info);
    if (const auto sphere = Get<engine::SphereCollider>()) sphere->SetRadius(info.colliderRadius);
    duration = info.duration;
    showRate = info.showRate;
    // A pooled prop comes back with the flag still set and could not be collected again without
    // this.
    isTriggered = false;
}

}  // namespace lumenar
