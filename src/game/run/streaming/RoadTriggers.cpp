#include "game/run/streaming/RoadTriggers.h"

#include "engine/physics/Collider.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {

const Register<ChangeTrackNode, ChangeSceneAndMap> kRegistered;

void ChangeTrackNode::Describe(Type<ChangeTrackNode>& type) { type.Field("roadID", &ChangeTrackNode::roadID); }

void ChangeTrackNode::OnTriggerEntered(Ref<engine::Collider> other) {
    if (!other->node->HasTag("Player")) return;
    const Ref<GroundManager> road = GroundManager::Instance();
    road->curGround->SetTrackNode(roadID);
    // As the level-script switch does: a search from the old start node finds nothing on a shorter path, and the
    // hero would lose the road on this piece.
    road->curGround->ResetStartNodeId();
    road->ResetNextMapByChangeTrack();
}

void OneShotTrigger::OnTriggerEntered(Ref<engine::Collider> other) {
    if (IsFiredBy(*other->node) && !std::exchange(isTriggered, true)) Fire();
}

void ChangeSceneAndMap::Describe(Type<ChangeSceneAndMap>& type) {
    type.Field("sceneId", &ChangeSceneAndMap::sceneId)
        .Field("mapId", &ChangeSceneAndMap::mapId)
        .Field("changeCurGround", &ChangeSceneAndMap::changeCurGround);
}

void ChangeSceneAndMap::Fire() { GroundManager::Instance()->ChangeCurGroundByConfig(sceneId, mapId, changeCurGround); }

}  // namespace lumenar
