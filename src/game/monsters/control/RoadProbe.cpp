/*
 * Locates a point relative to the road beneath it. ProbeRoad finds the Ground piece that a ray
 * meets, chooses one of its paths and asks FindWaypoint for the segment that holds the hit. The
 * offset from that segment's start then becomes a distance along the line, a shift and a height.
 * Without a usable road, path or segment the result is an empty RoadPlace.
 */
#include "game/monsters/control/RoadProbe.h"

#include "engine/physics/Physics.h"
#include "game/hero/movement/TrackInfo.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/run/ground/Ground.h"
#include "game/run/ground/GroundUtil.h"

namespace lumenar {
namespace {

constexpr float kProbeLength = 500;

}  // namespace

RoadPlace ProbeRoad(const engine::Ray& down, Vec3 position, float width) {
    const auto hit = engine::Physics::Raycast(down, kProbeLength, LayerMask::Of({"Ground", "Default"}));
    const Ref<Ground> ground = hit ? hit->node->GetInParents<Ground>() : nullptr;
    if (!ground) return {};

    int pathId = MonsterControl::GetPathId(hit->collider);
    // Path ids count from 1, so 0 from the collider falls back to the piece's current road, raised
    // to at least 1.
    if (pathId == 0) pathId = std::max(ground->curRoadID, 1);
    if (pathId < 1 || pathId > std::ssize(ground->trackNodes)) return {};
    const std::vector<Ref<Node>>& nodes = ground->trackNodes[pathId - 1].nodes;
    const int index = FindWaypoint(nodes, hit->point, width);
    if (index < 0) return {};

    const auto inPiece = [&](Vec3 world) { return ground->node->InverseTransformPoint(world); };
    const Vec3 start = inPiece(nodes[index]->Position());
    const Vec3 wayDir = (inPiece(nodes[index + 1]->Position()) - start).Normalized();
    const Vec3 offset = inPiece(hit->point) - start;
    const float along = Dot(offset, wayDir);
    // To the right of a monster that faces the oncoming hero.
    const Vec3 across = Cross(wayDir, offset);
    // wayDir has length 1, so the product's length is the distance from the line and its y tells
    // the side: wayDir (0, 0, 1) and offset (3, 0, 10) give (0, 3, 0), a shift of -3.
    const float shift = across.y < 0 ? across.Length() : -across.Length();
    const float height = inPiece(position).y - (start + wayDir * along).y;

    auto info = std::make_shared<EnemyTrackInfo>();
    info->curGround = ground;
    info->curGroundNodes = nodes;
    info->trackPoint = {index, along};
    MovementBehaviour::RefreshGroundNode(*info);
    return {info, shift, height};
}

int FindWaypoint(const std::vector<Ref<Node>>& trackNode, Vec3 pos, float width) {
    // The last index with a node after it, since ProbeRoad also reads index + 1. Fewer than two
    // nodes make it negative, and the result is -1.
    const int last = static_cast<int>(trackNode.size()) - 2;
    if (last >= 0 && GroundUtil::IsPointInQuad(pos, trackNode[0], trackNode[1], width)) return 0;
    for (int i = 0; i <= last; ++i) {
        const Vec3 start = trackNode[i]->Position();
        const bool holds = i == last ? GroundUtil::IsPointInQuad(pos, start, trackNode[i + 1], width)
                                     : GroundUtil::IsPointInQuad(pos, start, trackNode[i + 1]->Position(),
                                                                 trackNode[i + 2]->Position(), width);
        if (holds) return i;
    }
    return -1;
}

}  // namespace lumenar
