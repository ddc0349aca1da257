#include "game/run/ground/Ground.h"

#include "core/log/VelkoLog.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/PlayerControl.h"
#include "game/obstacles/plans/Obstacles.h"
#include "game/run/Numbered.h"
#include "game/run/ground/GroundUtil.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {

namespace {

const Register<Ground> kRegistered;

constexpr float kBreakAngle = 85;
constexpr float kBreakRise = 1;

}  // namespace

void GroundTrackNode::Describe(Type<GroundTrackNode>& type) { type.Field("nodes", &GroundTrackNode::nodes); }

void Ground::Describe(Type<Ground>& type) {
    type.Field("isSpline", &Ground::isSpline)
        .Field("moveSpeed", &Ground::moveSpeed)
        .Field("speeds", &Ground::speeds)
        .Field("needResetObjects", &Ground::needResetObjects)
        .Field("trackNode", &Ground::trackNode)
        .Field("trackNodes", &Ground::trackNodes)
        .Field("keepRoadIDs", &Ground::keepRoadIDs)
        .Field("defaultRoadID", &Ground::defaultRoadID)
        .Field("obstacles", &Ground::obstacles)
        .Field("start", &Ground::start)
        .Field("keepRoadID", &Ground::keepRoadID)
        .Field("endPathID", &Ground::endPathID)
        .Field("dontDestroy", &Ground::dontDestroy)
        .Method("CheckOutScene", &Ground::CheckOutScene);
}

bool Ground::IsBreakPoint(Vec3 a, Vec3 b, Vec3 c) {
    if (a == b || b == c || b.y - a.y >= kBreakRise || c.y - b.y >= kBreakRise) return false;
    return Angle(b - a, c - b) > kBreakAngle;
}

void Ground::SetTrackNode(int pathId) {
    if (!HasPath(pathId)) {
        trackNode = {node->FindChild("Point_A"), node->FindChild("Point_B")};
        // So that the path that was selected can be selected again: else the piece, which goes back to the pool and
        // is laid with that path again, would keep the two points for good and never find a runner on it.
        curRoadID = -1;
        VelkoLog::Log(fmt::format("路径点配置错误或路径ID无效！ RoadID:{}", pathId));
    } else if (pathId != curRoadID) {
        if (isDefaultChanged) defaultRoadID = pathId;
        SelectPath(pathId);
    }
}

void Ground::SetDefaultTrackNode(int pathId) {
    if (!HasPath(pathId) || pathId == defaultRoadID) return;
    defaultRoadID = pathId;
    SelectPath(pathId);
}

void Ground::SelectPath(int pathId) {
    curRoadID = pathId;
    trackNode = trackNodes[pathId - 1].nodes;
    waypoints = trackNodes[pathId - 1].waypoints;
    roadBreakPoint.assign(trackNode.size(), false);
    for (int i = 0; i + 2 < NodeCount(); ++i) roadBreakPoint[i] = IsBreakPoint(NodeAt(i), NodeAt(i + 1), NodeAt(i + 2));
}

int Ground::KeptRoadID(int pathId) const {
    const int* kept = Numbered(keepRoadIDs, pathId);
    return kept && *kept >= 1 ? *kept : pathId;
}

void Ground::Reset(int pathId) {
    isInScene = true;
    if (keepRoadID && nextGround) nextGround->Reset(KeptRoadID(pathId));
    roadID = pathId;
    SetTrackNode(pathId);
    ResetStartNodeId();
    for (std::vector<TrackChunkInfo>& track : trackChunks) {
        for (TrackChunkInfo& chunk : track) chunk.isUsed = false;
    }
}

void Ground::ResetRoad() {
    isInScene = true;
    SetTrackNode(defaultRoadID);
    ResetStartNodeId();
    for (const Ref<Node>& object : needResetObjects) {
        if (object) object->Send("Reset");
    }
}

void Ground::ResetStartNodeId() { startNodeId = GroundManager::IsRoadReversed() ? NodeCount() - 1 : 0; }

Ref<Node> Ground::DefaultStartPoint() const {
    return HasPath(defaultRoadID) ? trackNodes[defaultRoadID - 1].nodes.at(0) : node->FindChild("Point_A");
}

Ref<Node> Ground::DefaultEndPoint() const {
    const int pathId = endPathID >= 1 && HasPath(endPathID + 1) ? endPathID + 1 : defaultRoadID;
    if (!HasPath(pathId) || trackNodes[pathId - 1].nodes.empty()) return node->FindChild("Point_B");
    return trackNodes[pathId - 1].nodes.back();
}

float Ground::Speed() const {
    const float* speed = Numbered(speeds, GroundManager::Instance()->speedID + 1);
    return speed ? *speed : moveSpeed;
}

bool Ground::MoveDirection(Vec3 pos, TrackInfo& trackInfo, Ref<CharacterControl> characterCtrl) {
    if (!CanLocate()) return false;
    const int segment = GroundManager::IsRoadReversed() ? SearchBackward(pos) : SearchForward(pos);
    if (segment < 0) return false;
    SetTrackInfo(segment, pos, trackInfo, *characterCtrl);
    return true;
}

bool Ground::InnerSegmentHolds(Vec3 pos, int i) const {
    if (i + 2 >= NodeCount()) return false;
    const float near = waypoints[i].halfWidth, far = waypoints[i + 1].halfWidth;
    return (roadBreakPoint[i] && GroundUtil::IsPointInQuad(pos, NodeAt(i), trackNode[i + 1], near, far)) ||
           (i > 0 && roadBreakPoint[i - 1] && GroundUtil::IsPointInQuad(pos, NodeAt(i + 1), trackNode[i], far, near)) ||
           GroundUtil::IsPointInQuad(pos, NodeAt(i), NodeAt(i + 1), NodeAt(i + 2), near, far);
}

int Ground::SearchForward(Vec3 pos) const {
    for (int i = startNodeId; i + 1 < NodeCount(); ++i) {
        if (i == 0 && GroundUtil::IsPointInQuad(pos, trackNode[0], trackNode[1], RoadWidth)) return i;
        if (i + 2 == NodeCount() && GroundUtil::IsPointInQuad(pos, NodeAt(i), trackNode[i + 1], RoadWidth)) return i;
        if (InnerSegmentHolds(pos, i)) return i;
    }
    return -1;
}

int Ground::SearchBackward(Vec3 pos) const {
    // After a switch to a shorter path the start may lie past its last node, which has no segment to test.
    for (int i = std::min(startNodeId, NodeCount() - 1); i >= 1; --i) {
        if (i == 1 && GroundUtil::IsPointInQuad(pos, trackNode[1], trackNode[0], RoadWidth)) return i;
        if (i + 1 == NodeCount() && GroundUtil::IsPointInQuad(pos, NodeAt(i), trackNode[i - 1], RoadWidth)) return i;
        if (i > 1 && GroundUtil::IsPointInQuad(pos, NodeAt(i), NodeAt(i - 1), NodeAt(i - 2), RoadWidth)) return i;
    }
    return -1;
}

int Ground::GetWaypointIndex(Vec3 pos) const {
    if (!CanLocate()) return -1;
    for (int i = 0; i + 1 < NodeCount(); ++i) {
        const float near = waypoints[i].halfWidth, far = waypoints[i + 1].halfWidth;
        if (i == 0 && GroundUtil::IsPointInQuad(pos, trackNode[0], trackNode[1], near, far)) return i;
        if (i + 2 == NodeCount() && GroundUtil::IsPointInQuad(pos, NodeAt(i), trackNode[i + 1], near, far)) return i;
        if (InnerSegmentHolds(pos, i)) return i;
    }
    return -1;
}

void Ground::SetTrackInfo(int id, Vec3 pos, TrackInfo& trackInfo, const CharacterControl& runner) {
    const auto exists = [this](int index) { return index >= 0 && index < NodeCount(); };
    const int step = runner.character->isRunBack ? -1 : 1;
    // A runner who faces against the search has no node ahead at the path's end, and takes the last segment.
    const int from = exists(id + step) ? id : id - step;
    trackInfo.start = NodeAt(from);
    trackInfo.end = NodeAt(from + step);
    trackInfo.direct = trackInfo.end - trackInfo.start;
    trackInfo.nextDirect = exists(from + 2 * step) ? NodeAt(from + 2 * step) - trackInfo.end : trackInfo.direct;
    trackInfo.id = id;

    distance = trackInfo.direct.Length();
    deltaDis = Dot(trackInfo.direct.Normalized(), pos - trackInfo.start);
    // Two nodes on one spot make a segment of no length, whose fraction would not be a number.
    trackInfo.percent = distance > 0 ? deltaDis / distance : 0;
    if (runner.changeCurGround) startNodeId = id;
}

int Ground::LaneAt(Vec3 pos, const TrackInfo& trackInfo, float laneSpacing) {
    const Vec3 right = Cross(Vec3::Up(), trackInfo.direct).Normalized();
    return static_cast<int>(Clamp(Dot(pos - trackInfo.start, right) / (laneSpacing / 2), -1, 1));
}

void Ground::ResetTrackID(Vec3 pos, const TrackInfo& trackInfo) {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    hero->character->trackId = LaneAt(pos, trackInfo, hero->roadWidth);
    VelkoLog::Log(fmt::format("ResetTrackID:{}", hero->character->trackId));
}

std::optional<SplineSection> Ground::GetSplineNodesInfo(int waypointIndex, bool isRunBack) const {
    const auto sections = splineSegmentInfo.find(roadID);
    if (sections == splineSegmentInfo.end()) return std::nullopt;
    for (const SplineSection& section : sections->second) {
        // He leaves a section on the last segment that he runs of it, where it must not start again. Running back, he
        // runs from the node of his index towards the one before it, so that segment is its first.
        const bool holds = isRunBack ? section.front() + 2 <= waypointIndex && waypointIndex <= section.back()
                                     : section.front() <= waypointIndex && waypointIndex < section.back() - 1;
        if (holds) return section;
    }
    return std::nullopt;
}

void Ground::SetOldFlag(bool old) {
    if (isOld) return;
    isOld = old;
    if (obstacles) obstacles->StopObstacleCheckShow();
    CallRepeating("CheckOutScene", LeaveCheckInterval, LeaveCheckInterval);
}

void Ground::CheckOutScene() {
    const Ref<GroundManager> road = GroundManager::Instance();
    // A hero who has turned round may be back on it, and the road under him must not go.
    if (road->curGround == this) return;
    const Vec3 exit = (road->isReverse ? StartPoint() : EndPoint())->Position();
    if ((exit - PlayerControl::Instance()->node->Position()).SqrLength() <= GroundManager::AddNextMapDistance) return;
    CancelCall("CheckOutScene");
    if (!dontDestroy) HideGround();
}

void Ground::HideGround() {
    // Its neighbours must not keep a link to a piece that will be laid elsewhere.
    if (nextGround && nextGround->preGround == this) nextGround->preGround = nullptr;
    if (preGround && preGround->nextGround == this) preGround->nextGround = nullptr;
    preGround = nextGround = nullptr;
    isOld = false;
    if (node == GroundManager::Instance()->FirstGround) return node->Destroy();

    isInScene = false;
    if (const auto plans = Get<Obstacles>()) {
        plans->OnDisableObstacle();
    } else {
        AssetManager::Instance()->addObject(node);
    }
}

}  // namespace lumenar
