#pragma once
#include "core/Vocabulary.h"
#include "game/hero/control/SwipeDir.h"

namespace lumenar {

class Ground;
class ObstacleComponent;

/// A place on a road piece's path: the segment between two nodes that holds it.
struct TrackInfo {
    Vec3 start;
    Vec3 end;
    Vec3 direct;
    Vec3 nextDirect;
    float percent = 0;
    int id = 0;  ///< of the segment's first node
};

struct TrackIndexAndOffset {
    int curIndex = 0;
    float deltaDistance = 0;  ///< past that node

    void Clone(const TrackIndexAndOffset& data) { *this = data; }
};

/// A place on the road that can be measured against another, also across the joint of two pieces.
struct EnemyTrackInfo {
    TrackIndexAndOffset trackPoint;
    Ref<Ground> curGround;
    std::vector<Ref<Node>> curGroundNodes;
    Vec3 start;
    Vec3 moveDir;
    float wayPointDis = 0;  ///< the length of its own segment

    Vec3 GetCurrentPosition() const { return start + moveDir * trackPoint.deltaDistance; }
    void Clone(const EnemyTrackInfo& trackInfo) { *this = trackInfo; }
    /// To the piece's end.
    float GetLastDistance() const;
    /// From the piece's start.
    float GetPreDistance() const;
    void Start() { trackPoint = {}; }
    void End();

    /// How far this place is further along the road. Not a number unless the pieces are the same or neighbours.
    float operator-(const EnemyTrackInfo& other) const;
};

/// The way along `nodes` from index `from` up to index `to`; what lies outside the list counts as nothing.
float PathLength(const std::vector<Ref<Node>>& nodes, int from, int to);

/// What a computer runner saw in a lane.
struct CheckObstacleInfo {
    Ref<ObstacleComponent> roadObjInfo;
    bool isHaveObstacle = false;
    SwipeDir dir = SwipeDir::None;
    int trackId = 0;
};

}  // namespace lumenar
