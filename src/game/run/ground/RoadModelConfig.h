#pragma once
#include "game/run/ground/Ground.h"

namespace lumenar {

/// Builds a road piece from its segment. Other code finds these nodes by name:
///
///     model/track1/model1...            one node for each chunk, which holds its meshes
///     model/WayPoints/WayPoints1/point_1...
///     start, Point_A, Point_B           the last two are the ends of track 1
///     障碍方案1..., 装饰方案1...        the obstacle and building plans, inactive
class RoadModelConfig {
public:
    /// What building one track yields.
    struct BuiltTrack {
        std::vector<TrackWaypoint> waypoints;
        std::vector<TrackChunkInfo> chunks;
        std::vector<SplineSection> splineSections;
        int keepRoadID = 0;
    };

    /// `parent` is the node "model" below `root`. After a logged error, or for a segment that is no sequence, `root`
    /// gets no Ground.
    static void CreateChunkFromSegmentGenerators(const std::shared_ptr<Segment>& segment, Ref<Node> root,
                                                 Ref<Node> parent);
    /// `trackId` counts from 0. Without a parent, the track is only measured.
    static std::optional<BuiltTrack> CreateChunkFromSegmentGenerator(const std::shared_ptr<Segment>& segment,
                                                                     Ref<Node> parent, int trackId);
    static Ref<Node> CreateModelObject(Ref<Node> parent, int id, Vec3 position, Quat rotation);
    static void CreateGround(const SegmentSequence& segment, const std::vector<BuiltTrack>& tracks, Ref<Node> root,
                             Ref<Node> model);
    static Ref<Ground> CreateWayPointsGameObject(const std::vector<BuiltTrack>& tracks, Ref<Node> root, Ref<Node> model,
                                                 const SegmentSequence& segment);
    static void CreateObstacles(const Segment& segment, Ref<Node> root);

    static Vec3 GetWaypointPosition(const TrackWaypoint& waypoint);
    static Quat GetWaypointRotation(const TrackWaypoint& waypoint);
};

}  // namespace lumenar
