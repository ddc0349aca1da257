/*
 * Measures distances along the road between places given as a node index and an offset past that
 * node. PathLength adds up whole segments and the other functions correct its sums by the offsets;
 * operator- also joins such sums across two neighbouring pieces and gives the result a sign.
 */
#include "game/hero/movement/TrackInfo.h"

#include "game/run/ground/Ground.h"

namespace lumenar {

namespace {

int LastNode(const EnemyTrackInfo& place) { return static_cast<int>(place.curGroundNodes.size()) - 1; }

/// From a place to a later node of its piece.
float WayToNode(const EnemyTrackInfo& place, int node) {
    // The node must lie beyond curIndex. With an own segment of 10, an offset of 4, and 8 from the
    // next node to the target, the way is 6 + 8 = 14.
    const TrackIndexAndOffset& point = place.trackPoint;
    return place.wayPointDis - point.deltaDistance + PathLength(place.curGroundNodes, point.curIndex + 1, node);
}

std::string PieceName(const EnemyTrackInfo& place) { return place.curGround ? place.curGround->node->Name() : ""; }

}  // namespace

float PathLength(const std::vector<Ref<Node>>& nodes, int from, int to) {
    float length = 0;
    for (int i = std::max(from, 0); i < to && i + 1 < std::ssize(nodes); ++i) {
        // A null node takes both segments that touch it out of the sum.
        if (nodes[i] && nodes[i + 1]) length += Distance(nodes[i]->Position(), nodes[i + 1]->Position());
    }
    return length;
}

float EnemyTrackInfo::GetLastDistance() const {
    return PathLength(curGroundNodes, trackPoint.curIndex, LastNode(*this)) - trackPoint.deltaDistance;
}

float EnemyTrackInfo::GetPreDistance() const {
    return PathLength(curGroundNodes, 0, trackPoint.curIndex) + trackPoint.deltaDistance;
}

void EnemyTrackInfo::End() {
    const int last = LastNode(*this);
    // The end is the last segment at its full length, so curIndex still names the first node of a
    // segment. Fewer than two nodes give index 0 and offset 0.
    trackPoint = {std::max(last - 1, 0), PathLength(curGroundNodes, last - 1, last)};
}

float EnemyTrackInfo::operator-(const EnemyTrackInfo& other) const {
    if (curGround == other.curGround) {
        const int index = trackPoint.curIndex, otherIndex = other.trackPoint.curIndex;
        if (index == otherIndex) return trackPoint.deltaDistance - other.trackPoint.deltaDistance;
        if (index > otherIndex) return WayToNode(other, index) + trackPoint.deltaDistance;
        return -(WayToNode(*this, otherIndex) + other.trackPoint.deltaDistance);
    }
    if (curGround && other.curGround) {
        if (curGround->preGround == other.curGround) return WayToNode(other, LastNode(other)) + GetPreDistance();
        if (curGround->nextGround == other.curGround || other.curGround->preGround == curGround) {
            return -(WayToNode(*this, LastNode(*this)) + other.GetPreDistance());
        }
    }
    engine::Log::Error(fmt::format("错误: t1({})和t2({})道路不相连", PieceName(*this), PieceName(other)));
    // Every ordered comparison with this value is false, so a caller needs std::isnan to notice
    // it.
    return std::numeric_limits<float>::quiet_NaN();
}

}  // namespace lumenar
