/*
 * Turns a segment into a playable road piece. Each track is walked chunk by chunk, every chunk
 * laid where the one before it ended, and the outcome is gathered in a BuiltTrack. Only when all
 * tracks have succeeded does CreateGround use these to lay the markers and waypoint nodes, fill
 * the Ground component and add the obstacle and building plans. The order of the tracks matters
 * throughout, since path ids are taken from it and the first track supplies the ends of the piece.
 */
#include "game/run/ground/RoadModelConfig.h"

#include "core/log/VelkoLog.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/obstacles/plans/ObstacleGroup.h"
#include "game/obstacles/plans/Obstacles.h"
#include "game/run/buildings/BuildGroup.h"
#include "road/data/records/BuildGroupData.h"
#include "road/data/records/ObstacleGroupData.h"
#include "road/track/curves/Spline.h"
#include "road/track/mesh/TrackMeshGenerator.h"
#include "road/track/scene/TrackChunkBehavior.h"
#include "road/track/scene/TrackMaterialFactory.h"

namespace lumenar {

namespace {

/// A child of the piece's root that stands where `position` and `rotation` lie in its model.
Ref<Node> CreateMarker(std::string_view name, Ref<Node> root, const Node& model, Vec3 position, Quat rotation) {
    const Ref<Node> marker = Node::Create(name, root);
    marker->SetLocalPosition(position + model.LocalPosition());
    marker->SetLocalEuler(rotation.EulerAngles() + model.LocalEuler());
    return marker;
}

/// Inactive from the start, so that nothing in a plan wakes before the plan is chosen.
Ref<Node> CreatePlanHolder(std::string_view kind, std::size_t index, Ref<Node> root) {
    const Ref<Node> holder = Node::Create(fmt::format("{}{}", kind, index + 1), root);
    holder->SetActive(false);
    return holder;
}

// A river gets its wave only if the follow camera already exists at this moment; otherwise it is
// built without one.
void BuildChunk(const std::shared_ptr<TrackChunk>& chunk, Ref<Node> model) {
    const Ref<TrackChunkBehavior> behavior = model->Add<TrackChunkBehavior>();
    behavior->Init(chunk, *TrackPointGeneratorFactory::GetGenerator(TrackPointGeneratorType::Default), nullptr, model);
    if (chunk->trackType == TrackMaterialType::River && CameraFollow::Instance) {
        behavior->AddGroundWave(CameraFollow::Instance->cam);
    }
}

// A chunk without a mesh generator counts as no pipe.
bool IsPipe(const TrackChunk& chunk) {
    return chunk.trackMeshGenerator && chunk.trackMeshGenerator->type == TrackMeshGeneratorType::Default3D;
}

}  // namespace

// A null segment fails the cast just as one of another type does.
void RoadModelConfig::CreateChunkFromSegmentGenerators(const std::shared_ptr<Segment>& segment, Ref<Node> root,
                                                       Ref<Node> parent) {
    const auto* sequence = dynamic_cast<const SegmentSequence*>(segment.get());
    if (!sequence) return;
    std::vector<BuiltTrack> tracks;
    for (int trackId = 0; trackId < segment->GetTrackCount(); ++trackId) {
        const Ref<Node> holder = Node::Create(fmt::format("track{}", trackId + 1), parent);
        std::optional<BuiltTrack> track = CreateChunkFromSegmentGenerator(segment, holder, trackId);
        // A track without waypoints ends the build as well, because the ground reads the first
        // waypoint of the first track unchecked. The nodes made up to this point stay below
        // `parent`.
        if (!track || track->waypoints.empty()) return;
        tracks.push_back(std::move(*track));
    }
    if (!tracks.empty()) CreateGround(*sequence, tracks, root, parent);
}

std::optional<RoadModelConfig::BuiltTrack> RoadModelConfig::CreateChunkFromSegmentGenerator(
    const std::shared_ptr<Segment>& segment, Ref<Node> parent, int trackId) {
    segment->Init(0);
    BuiltTrack track;
    // Position and rotation together are the running pose, relative to `parent`, at which the next
    // chunk is laid.
    Vec3 position;
    Quat rotation;
    while (segment->HasNextChunk(trackId)) {
        const std::shared_ptr<TrackChunk> chunk = segment->GetNextChunk(trackId);
        // Both failures give up the whole track; a null chunk and one that can't be initialized
        // differ only in the logged text.
        if (!chunk || !chunk->CanBeInitialized()) {
            VelkoLog::Error(chunk ? "Chunk waypoints length < 2" : "Segment generator returned a null chunk!!");
            return std::nullopt;
        }
        chunk->Init(TrackMaterialFactory::ResolutionOf(chunk->trackType), ForcesVertical(*segment));
        chunk->segment = segment;

        // A later chunk begins on the last waypoint of the one before.
        const bool isFirst = track.chunks.empty();
        // With chunks of 5 and 4 waypoints, the first fills indices 0 to 4, and the second begins
        // at 4 and adds 5 to 7. Its spline section, if it has one, is therefore {4, 7}.
        const int first = isFirst ? 0 : static_cast<int>(track.waypoints.size()) - 1;
        // The first chunk decides for the whole track; the value in later chunks is ignored.
        if (isFirst) track.keepRoadID = chunk->keepRoadID;
        track.chunks.push_back({IsPipe(*chunk), first});
        // The chunk is already in the list, so the numbering of the models starts at 1.
        if (parent) BuildChunk(chunk, CreateModelObject(parent, static_cast<int>(track.chunks.size()), position, rotation));
        // Each waypoint keeps its position within the chunk and has the chunk's pose stored beside
        // it; GetWaypointPosition and GetWaypointRotation combine the two later. The reference
        // means that the chunk's own waypoints receive the pose too, apart from the skipped first
        // one of a later chunk.
        for (TrackWaypoint& waypoint : std::span(chunk->interpolatedWaypoints).subspan(isFirst ? 0 : 1)) {
            waypoint.SetModelPosition(position);
            waypoint.SetModelRotation(rotation);
            track.waypoints.push_back(waypoint);
        }
        if (chunk->useSpline) track.splineSections.push_back({first, static_cast<int>(track.waypoints.size()) - 1});

        // The next chunk starts at the last waypoint. Its rotation is rebuilt from the forward
        // direction alone, so a roll at the end of one chunk is not passed on to the next.
        const TrackWaypoint end = chunk->LastWaypoint().Transformed(position, rotation);
        position = end.position;
        rotation = Quat::LookRotation(end.forward());
    }
    return track;
}

Ref<Node> RoadModelConfig::CreateModelObject(Ref<Node> parent, int id, Vec3 position, Quat rotation) {
    const Ref<Node> model = Node::Create(fmt::format("model{}", id), parent);
    model->SetLocalPose(position, rotation, Vec3::One());
    return model;
}

// The "start" marker takes its position from the segment's first chunk but its rotation from the
// first waypoint of track 1. The Ground must exist before the loop, which fills its lists in track
// order so that index i belongs to path i + 1.
void RoadModelConfig::CreateGround(const SegmentSequence& segment, const std::vector<BuiltTrack>& tracks,
                                   Ref<Node> root, Ref<Node> model) {
    const Ref<Node> start = CreateMarker("start", root, *model, segment.chunks.front().front()->startPosition.position,
                                         GetWaypointRotation(tracks.front().waypoints.front()));
    const Ref<Ground> ground = CreateWayPointsGameObject(tracks, root, model, segment);
    ground->start = start;
    for (const BuiltTrack& track : tracks) {
        ground->trackChunks.push_back(track.chunks);
        ground->keepRoadIDs.push_back(track.keepRoadID);
        // Taken after the push, the size is the path id counted from 1, as Ground expects: the
        // first track gets 1.
        const int pathId = static_cast<int>(ground->trackChunks.size());
        // A path without curved sections gets no entry in the map, so an empty map means that the
        // piece needs no Spline.
        if (!track.splineSections.empty()) ground->splineSegmentInfo[pathId] = track.splineSections;
    }
    if (!ground->splineSegmentInfo.empty()) root->Add<Spline>();
    CreateObstacles(segment, root);
}

Ref<Ground> RoadModelConfig::CreateWayPointsGameObject(const std::vector<BuiltTrack>& tracks, Ref<Node> root,
                                                       Ref<Node> model, const SegmentSequence& segment) {
    const Ref<Node> allPoints = Node::Create("WayPoints", model);
    const Ref<Ground> ground = root->Add<Ground>();
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        const Ref<Node> points = Node::Create(fmt::format("WayPoints{}", t + 1), allPoints);
        GroundTrackNode& path = ground->trackNodes.emplace_back();
        path.waypoints = tracks[t].waypoints;
        for (std::size_t j = 0; j < path.waypoints.size(); ++j) {
            const Vec3 position = GetWaypointPosition(path.waypoints[j]);
            const Quat rotation = GetWaypointRotation(path.waypoints[j]);
            // The two ends of track 1 lie directly below the root and the rest below their
            // WayPoints node. With 6 waypoints, 0 becomes Point_A, 5 becomes Point_B, and point_1
            // to point_4 lie between them. Other tracks keep all their points together, starting
            // with point_0.
            if (t == 0 && (j == 0 || j + 1 == path.waypoints.size())) {
                path.nodes.push_back(CreateMarker(j == 0 ? "Point_A" : "Point_B", root, *model, position, rotation));
            } else {
                path.nodes.push_back(Node::Create(fmt::format("point_{}", j), points));
                path.nodes.back()->SetLocalPose(position, rotation, Vec3::One());
            }
        }
    }
    const std::vector<Ref<Node>>& firstPath = ground->trackNodes.front().nodes;
    // Only the two ends are entered for now, and the ground's own `waypoints` stays empty.
    // CanLocate is therefore false until that list holds one waypoint for each node.
    ground->trackNode = {firstPath.front(), firstPath.back()};
    ground->buildLoadType = segment.buildLoadType;
    ground->isDefaultChanged = segment.defaultPathIDChanged;
    ground->keepRoadID = segment.keepPathID;
    ground->endPathID = segment.endPathID;
    return ground;
}

// An entry without data still gets its holder and an empty plan, so a plan's index stays the same
// as that of its data.
void RoadModelConfig::CreateObstacles(const Segment& segment, Ref<Node> root) {
    std::vector<Ref<Node>> obstaclePlans, buildPlans;
    for (const auto& data : segment.GetObstacles()) {
        obstaclePlans.push_back(CreatePlanHolder("障碍方案", obstaclePlans.size(), root));
        const Ref<ObstacleGroup> plan = obstaclePlans.back()->Add<ObstacleGroup>();
        if (data) plan->CreateObstacleGroup(*data, true);
    }
    for (const auto& data : segment.GetBuilds()) {
        buildPlans.push_back(CreatePlanHolder("装饰方案", buildPlans.size(), root));
        const Ref<BuildGroup> plan = buildPlans.back()->Add<BuildGroup>();
        if (data) plan->CreateBuildGroup(*data);
    }
    // A piece without plans gets no Obstacles component, so code that looks for one has to expect
    // null.
    if (obstaclePlans.empty() && buildPlans.empty()) return;
    const Ref<Obstacles> plans = root->GetOrAdd<Obstacles>();
    plans->obstacle = std::move(obstaclePlans);
    plans->build = std::move(buildPlans);
}

// The rotation comes before the offset: in a chunk laid at (0, 0, 10) and turned a quarter to the
// right, the waypoint (0, 0, 5) ends up at (5, 0, 10).
Vec3 RoadModelConfig::GetWaypointPosition(const TrackWaypoint& waypoint) {
    return waypoint.ModelRotation() * waypoint.position + waypoint.ModelPosition();
}

Quat RoadModelConfig::GetWaypointRotation(const TrackWaypoint& waypoint) {
    // The road data is written for this order of the factors.
    return waypoint.rotation * waypoint.ModelRotation();
}

}  // namespace lumenar
