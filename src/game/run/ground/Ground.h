#pragma once
#include <array>
#include <map>
#include <span>

#include "road/data/authoring/EditorView.h"
#include "road/track/model/SegmentSequence.h"
#include "road/track/model/TrackWaypoint.h"

namespace lumenar {

class CharacterControl;
class Obstacles;
struct TrackInfo;

/// One lane path of a road piece: its nodes, and the waypoint that each was made from.
struct GroundTrackNode {
    static void Describe(Type<GroundTrackNode>& type);

    std::vector<Ref<Node>> nodes;
    std::vector<TrackWaypoint> waypoints;
};

struct TrackChunkInfo {
    bool isPipeRun = false;
    int id = 0;  ///< the node at which the chunk begins
    bool isUsed = false;
};

/// A stretch of a path that is run as a spline: its first and its last node.
using SplineSection = std::array<int, 2>;

/// A road piece in the scene: its lane paths, its links in the chain, and where on it a position lies. Path ids count
/// from 1; segment i of the selected path runs from node i to the next in the direction of travel.
class Ground : public Component, public EditorGuides {
public:
    /// The half width that the search takes at a path's ends and on a reversed road.
    static constexpr float RoadWidth = 5;
    /// Seconds between the tests of whether a passed piece may go.
    static constexpr float LeaveCheckInterval = 1;

    static void Describe(Type<Ground>& type);
    /// The lane, -1 to 1, of a position beside a located segment.
    static int LaneAt(Vec3 pos, const TrackInfo& trackInfo, float laneSpacing);
    static bool IsBreakPoint(Vec3 a, Vec3 b, Vec3 c);

    bool isSpline = false;
    float moveSpeed = 0;
    std::vector<float> speeds;  ///< by difficulty; where it has none, `moveSpeed`
    std::vector<Ref<Node>> needResetObjects;

    // The selected path.
    std::vector<Ref<Node>> trackNode;
    std::vector<TrackWaypoint> waypoints;
    std::vector<bool> roadBreakPoint;  ///< whether the corner at the next node is sharp
    int startNodeId = 0;               ///< where the search begins
    int roadID = 1;                    ///< as given to the last Reset
    int defaultRoadID = 1;
    int curRoadID = -1;
    int preRoadID = 1;

    // What the piece was built with, by path.
    std::vector<GroundTrackNode> trackNodes;
    std::vector<std::vector<TrackChunkInfo>> trackChunks;
    std::vector<int> keepRoadIDs;
    std::map<int, std::vector<SplineSection>> splineSegmentInfo;
    Ref<Obstacles> obstacles;
    Ref<Node> start;
    bool keepRoadID = false;  ///< a change of path carries over to the next piece
    BuildLoadType buildLoadType = {};
    bool isDefaultChanged = false;  ///< selecting a path makes it the default
    int endPathID = 0;              ///< the index, from 0, of the path that ends the piece; 0 for the default path

    // Written by the streamer.
    bool isOld = false;
    bool isInScene = false;
    Ref<Ground> preGround;
    Ref<Ground> nextGround;
    bool isStartPos = false;
    int SceneID = 0;  ///< the sequence's cursor when the piece was appended
    int SceneMapId = 0;
    std::string key;
    int sceneID = 1;  ///< the theme
    int obstacleID = 0;
    int buildID = 0;
    bool dontDestroy = false;

    float distance = 0;  ///< the length of the segment located last
    float deltaDis = 0;  ///< how far along it the position lay

    void SetTrackNode(int pathId);
    void SetDefaultTrackNode(int pathId);
    void Reset(int pathId);
    void ResetRoad();
    void ResetStartNodeId();
    void OnReverse() { ResetStartNodeId(); }
    /// The path on which the next piece goes on from `pathId`, if the piece keeps its path.
    int KeptRoadID(int pathId) const;

    Ref<Node> StartPoint() const { return trackNode.empty() ? nullptr : trackNode.front(); }
    Ref<Node> EndPoint() const { return trackNode.empty() ? nullptr : trackNode.back(); }
    void SetStartPoint(Ref<Node> point) { trackNode.at(0) = point; }
    void SetEndPoint(Ref<Node> point) { trackNode.at(trackNode.size() - 1) = point; }
    Ref<Node> DefaultStartPoint() const;
    Ref<Node> DefaultEndPoint() const;
    float Speed() const;

    /// False, and the record untouched, unless the position lies on the path at or after `startNodeId`.
    bool MoveDirection(Vec3 pos, TrackInfo& trackInfo, Ref<CharacterControl> characterCtrl);
    /// The segment that holds the position, searched from the first in the built order; -1 for none.
    int GetWaypointIndex(Vec3 pos) const;
    /// Sets the hero's lane.
    void ResetTrackID(Vec3 pos, const TrackInfo& trackInfo);
    /// The curved section that a runner starts on this segment, if any; `isRunBack` for one who runs the piece from its end.
    std::optional<SplineSection> GetSplineNodesInfo(int waypointIndex, bool isRunBack = false) const;

    /// An old piece leaves the road once the hero is far enough away.
    void SetOldFlag(bool old);

    // For the editing tools.
    int SplineStep = 50;
    /// Reads the paths "Lines/Line<n>/Point<k>".
    void InitRoadLine();
    void ReverseTrackNode();
    /// Turns each node of path `roadID` about.
    void RotTrackNode();
    void InitLocalWayPointsPoses();
    const std::vector<Vec3>& GetLocalWayPointsPoses(int i) const { return localwayPointsPoses.at(i); }
    /// The length of the segment that ends at each node of path 1.
    const std::vector<float>& GetWayPointDistances();
    void DrawEditorGuides(EditorView& view) override;
    void DrawTrackNode(EditorView& view, std::span<const Ref<Node>> points, int trackId) const;
    void DrawSpline(EditorView& view, std::span<const Ref<Node>> points) const;

private:
    void OnCreated() override { curRoadID = -1; }

    int NodeCount() const { return static_cast<int>(trackNode.size()); }
    Vec3 NodeAt(int index) const { return trackNode[index]->Position(); }
    bool HasPath(int pathId) const { return pathId >= 1 && pathId <= static_cast<int>(trackNodes.size()); }
    bool CanLocate() const { return !waypoints.empty() && waypoints.size() == trackNode.size(); }
    void SelectPath(int pathId);
    bool InnerSegmentHolds(Vec3 pos, int i) const;
    int SearchForward(Vec3 pos) const;
    int SearchBackward(Vec3 pos) const;
    void SetTrackInfo(int id, Vec3 pos, TrackInfo& trackInfo, const CharacterControl& runner);
    void CheckOutScene();
    void HideGround();

    std::vector<std::vector<Vec3>> localwayPointsPoses;
    std::vector<float> wayPointDistances;
};

}  // namespace lumenar
