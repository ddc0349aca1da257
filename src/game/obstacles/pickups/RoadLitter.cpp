/*
 * Hangs a thing on the road piece after the current one and marks it, so that it is destroyed once
 * it is disabled.
 */
#include "game/obstacles/pickups/RoadLitter.h"

#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {
namespace {

const Register<RoadLitter> kRegistered;

}  // namespace

void RoadLitter::LeaveOnNextPiece(Ref<Node> thing) {
    const Ref<Ground> current = GroundManager::Instance()->curGround;
    if (!current || !current->nextGround) return;
    thing->SetParent(current->nextGround->node);
    thing->GetOrAdd<RoadLitter>();
}

}  // namespace lumenar
