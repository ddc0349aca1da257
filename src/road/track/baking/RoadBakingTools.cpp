/*
 * Builds a segment as a tree of nodes and swaps that tree with the editable chunks of a road
 * piece. CreateRoadModel saves the edits, builds under a fresh "model" node and asks the chosen
 * building plan for its buildings; SaveRoadModel shows the chunks again and saves them. The
 * building needs no component of its own: each track is walked from chunk to chunk, and the end of
 * one chunk gives the pose of the next.
 */
#include "road/track/baking/RoadBakingTools.h"

#include "road/data/authoring/DataSerializableArrayBehavior.h"
#include "road/data/authoring/DataSerializableProxyBehavior.h"
#include "road/data/authoring/SegmentGeneratorEditorBehavior.h"
#include "road/track/model/SegmentSequence.h"
#include "road/track/scene/TrackChunkBehavior.h"
#include "road/track/scene/TrackMaterialFactory.h"

namespace lumenar {
namespace {

const Register<RoadBakingTools> kRegistered;

void ShowEditableChunks(const Node& holder, bool show) {
    if (const Ref<Node> chunks = holder.FindChild("Chunks")) chunks->SetActive(show);
}

}  // namespace

void RoadBakingTools::Describe(Type<RoadBakingTools>& type) {
    type.Field("buildId", &RoadBakingTools::buildId)
        .Method("CreateRoadModel", &RoadBakingTools::CreateRoadModel)
        .Method("SaveRoadModel", &RoadBakingTools::SaveRoadModel);
}

void RoadBakingTools::CreateSegments(const std::shared_ptr<Segment>& segment, Ref<Node> parent) {
    // A holder whose segment file could not be read has none; there is nothing to build then.
    if (!segment) {
        engine::Log::Error("There is no segment to build");
        return;
    }
    // Ids count from 0 but names from 1, so track id 0 is built under "track1".
    for (int trackId = 0; trackId < segment->GetTrackCount(); ++trackId) {
        CreateSegment(segment, Node::Create(fmt::format("track{}", trackId + 1), parent), trackId);
    }
}

void RoadBakingTools::CreateSegment(const std::shared_ptr<Segment>& segment, Ref<Node> parent, int trackId) {
    segment->Init(0);
    Vec3 position;
    Quat rotation;
    for (int number = 1; segment->HasNextChunk(trackId); ++number) {
        const std::shared_ptr<TrackChunk> chunk = segment->GetNextChunk(trackId);
        // A bad chunk ends its track, because without its last waypoint the next chunk has no pose
        // to start from. Chunks already built stay, and CreateSegments goes on with the next
        // track.
        if (!chunk || !chunk->IsValid()) {
            engine::Log::Error(chunk ? "Chunk waypoints length < 2" : "Segment generator returned a null chunk!!");
            return;
        }
        chunk->Init(TrackMaterialFactory::ResolutionOf(chunk->trackType), ForcesVertical(*segment));
        chunk->segment = segment;
        const Ref<Node> model = CreateModelObject(parent, number, position, rotation);
        model->Add<TrackChunkBehavior>()->Init(chunk, TrackPointGeneratorDefault(), nullptr, model);

        // The waypoint is relative to its chunk, so the chunk's own pose carries it into the
        // track's space. With straight chunks 10 long, chunk1 stands at 0, chunk2 at 10 and chunk3
        // at 20.
        const TrackWaypoint end = chunk->LastWaypoint().Transformed(position, rotation);
        position = end.position;
        rotation = Quat::LookRotation(end.forward());
    }
}

Ref<Node> RoadBakingTools::CreateModelObject(Ref<Node> parent, int id, Vec3 position, Quat rotation) {
    const Ref<Node> model = Node::Create(fmt::format("chunk{}", id), parent);
    model->SetLocalPose(position, rotation, Vec3::One());
    return model;
}

void RoadBakingTools::CreateRoadModel() {
    const auto holder = GetInChildren<SegmentGeneratorEditorBehavior>();
    holder->SaveProxyObjects(true);
    holder->CreateProxyObjects();

    // The old model goes before the new one is made; otherwise two children would share the name
    // that FindChild looks for.
    if (const Ref<Node> oldModel = holder->node->FindChild("model")) oldModel->DestroyNow();
    CreateSegments(holder->segmentGenerator, Node::Create("model", holder->node));
    ShowEditableChunks(*holder->node, false);
    if (const Ref<Node> plan = FindBuildPlan(*node)) plan->Send("DeserializeBulids");
}

void RoadBakingTools::SaveRoadModel() {
    const auto holder = GetInChildren<SegmentGeneratorEditorBehavior>();
    ShowEditableChunks(*holder->node, true);
    holder->SaveProxyObjects(true);
    holder->RemoveProxyObjects();
}

int RoadBakingTools::GetBuildGroupCount() const {
    const auto holder = Get<SegmentGeneratorEditorBehavior>();
    return holder && holder->segmentGenerator ? static_cast<int>(holder->segmentGenerator->GetBuilds().size()) : 0;
}

// The index counts in the order of GetSortedProxies: with three plans, 0 to 2 find a node, while
// -1 and 3 end in the error.
Ref<Node> RoadBakingTools::FindBuildPlan(const Node& piece) const {
    const Ref<Node> builds = piece.FindChild("Builds");
    if (const auto list = builds ? builds->Get<DataSerializableArrayBehavior>() : nullptr) {
        const auto plans = list->GetSortedProxies();
        if (buildId >= 0 && buildId < std::ssize(plans)) return plans[buildId]->node;
    }
    // Asking past the plans would read beyond the list; it is reported, and nothing is placed or collected.
    engine::Log::Error(fmt::format("'{}' has no building plan {}", piece.Name(), buildId));
    return {};
}

}  // namespace lumenar
