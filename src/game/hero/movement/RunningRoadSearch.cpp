/*
 * Finds the road under a runner from the colliders below it. GetMoveDirection casts a ray down,
 * climbs from the floor it hits to the road piece, and lets runState choose the forward or the
 * reverse search. Both searches use FindOwnSegment to fill ownTrackInfo and then add the heading
 * of the segment after it. isFindGround tells whether a road was found, and falls back to false at
 * the start of each search.
 */
#include "game/hero/movement/Running.h"

#include "core/math/MathUtils.h"
#include "engine/physics/Physics.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"
#include "road/data/authoring/EditorView.h"
#include "road/data/records/DormantRecords.h"

namespace lumenar {

namespace {

constexpr float kProbeHeight = 2;
constexpr float kProbeLength = 16;
constexpr int kDeepestFloor = 8;  ///< nodes from a floor collider up to its piece, both counted
// The forward search stops one node short of the last and needs a whole segment before that; with
// two nodes it would read index 2.
constexpr int kFewestNodes = 3;

Ref<Ground> PieceOf(Ref<Node> floor) {
    for (int depth = 0; floor && depth < kDeepestFloor; ++depth, floor = floor->Parent()) {
        if (const auto piece = floor->Get<Ground>()) return piece;
    }
    return nullptr;
}

bool IsWalkable(Ref<Ground> piece) { return piece && std::ssize(piece->trackNode) >= kFewestNodes; }
int LastNode(const Ground& piece) { return static_cast<int>(piece.trackNode.size()) - 1; }

Vec3 Heading(const Ground& piece, int from, int to) {
    return (piece.trackNode[to]->Position() - piece.trackNode[from]->Position()).Normalized();
}

}  // namespace

void Running::GetMoveDirection() {
    isFindGround = false;
    const Vec3 origin = node->Position() + Vec3::Up() * kProbeHeight;
    if (isDrawNPCFindRoad && EditorView::current) {
        EditorView::current->DrawLine({}, origin, node->Position() + Vec3::Down() * kProbeLength, Color::Red());
    }
    const auto floor = CastAtGround(origin, Vec3::Down(), kProbeLength);
    if (!floor) {
        engine::Log::Info(node->Name() + "踏空了！");
        return;
    }
    if (isDrawNPCFindRoad) engine::Log::Info("NPC检测的对象" + floor->node->Name());

    selfGround = PieceOf(floor->node);
    if (!IsWalkable(selfGround)) {
        engine::Log::Error(node->Name() + "出错，未找到地面！");
        return;
    }
    // Set before the searches, because the reverse one may take it back.
    isFindGround = true;
    followsStreamer = false;
    if (runState == PlebRunState::正常行走) GetGroundPointNormal();
    if (runState == PlebRunState::逆向行走) GetGroundPointReverse();
}

/// Follows the nodes for as long as they come nearer, takes the last two as the segment, and returns its end.
int Running::FindOwnSegment(int firstNode, int lastNode, int step) {
    const std::vector<Ref<Node>>& nodes = selfGround->trackNode;
    const Vec3 position = node->Position();
    const auto distanceTo = [&](int index) { return Distance(position, nodes[index]->Position()); };

    // With nodes at 0, 10, 20, 30 and 40 and the runner at 14, node 20 is 6 away, nearer than the
    // farther end of 0 to 10, so the segment moves on. Node 30 is 16 away, farther than both 10
    // and 20, so it stays at 10 to 20 with a percent of 0.4.
    int end = firstNode + step;
    while (end != lastNode && distanceTo(end + step) < std::max(distanceTo(end), distanceTo(end - step))) end += step;

    TrackInfo& place = ownTrackInfo;
    place.id = end - step;
    place.start = nodes[place.id]->Position();
    place.end = nodes[end]->Position();
    place.percent = Clamp01(MathUtils::ProjectPointToLineSegmentAndReturnT(place.start, place.end, position));
    place.direct = (place.end - place.start).Normalized();
    return end;
}

void Running::GetGroundPointNormal() {
    // The path's last node is never taken, so there is always one more to look towards.
    const int end = FindOwnSegment(0, LastNode(*selfGround) - 1, 1);
    ownTrackInfo.nextDirect = Heading(*selfGround, end, end + 1);
}

// Here id is the higher index, since start and end follow the running direction. At node 0 the
// next heading comes from the neighbouring piece; without a walkable one the search counts as
// failed, although ownTrackInfo is already filled.
void Running::GetGroundPointReverse() {
    const int end = FindOwnSegment(LastNode(*selfGround), 0, -1);
    // A reversed road links its pieces in the order in which they are run.
    const Ref<Ground> before = GroundManager::IsRoadReversed() ? selfGround->nextGround : selfGround->preGround;
    if (end >= 1) {
        ownTrackInfo.nextDirect = Heading(*selfGround, end, end - 1);
    } else if (IsWalkable(before)) {
        ownTrackInfo.nextDirect = Heading(*before, LastNode(*before), LastNode(*before) - 1);
    } else {
        isFindGround = false;
    }
}

}  // namespace lumenar
