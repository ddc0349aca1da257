#include "road/track/authoring/TrackHolderBehaviors.h"

#include "road/data/authoring/DataSerializableArrayBehavior.h"
#include "road/data/records/ObstacleGroupData.h"
#include "road/track/model/SegmentSequence.h"

namespace lumenar {
namespace {

template <class Record, class Behavior>
using Registration = CustomDataSerializableBehaviorFactory::Registration<Record, Behavior>;

const Registration<TrackWaypoint, CustomDataSerializableWaypointBehavior> kWaypoint;
const Registration<TrackChunk, CustomDataSerializableTrackChunkBehavior> kChunk;
const Registration<TrackChunkStartPosition, CustomDataSerializableTrackChunkStartPositionBehavior> kStartPosition;
const Registration<ObstacleGroupData, CustomDataSerializableObstacleGroupBehavior> kObstacleGroup;

/// A holder among the elements of its array.
struct Place {
    explicit Place(const DataSerializableBehavior& holder) {
        if (const Ref<Node> parent = holder.node->Parent()) array = parent->Get<DataSerializableArrayBehavior>();
        if (array) all = array->GetSortedProxies();
        const auto found = std::ranges::find_if(all, [&](const auto& other) { return other->node == holder.node; });
        if (found != all.end()) index = static_cast<int>(found - all.begin());
    }
    bool IsLast() const { return index + 1 == std::ssize(all); }

    Ref<DataSerializableArrayBehavior> array;
    std::vector<DataSerializableArrayBehavior::Element> all;
    int index = -1;
};

std::optional<float> RollAtEnd(const DataSerializableBehavior& chunk) {
    const Ref<DataSerializableArrayBehavior> array = chunk.GetArrayBehavior("waypoints");
    if (!array) return std::nullopt;
    const auto waypoints = array->GetSortedProxies();
    if (waypoints.size() < 2) return std::nullopt;
    return waypoints.back()->node->LocalEuler().z;
}

/// A chunk begins level and straight with the roll that the one before ends with, and ends without pitch; a segment also
/// ends without roll.
Quat JoinedRotation(Quat rotation, const Place& waypoint, const Place& chunk) {
    if (waypoint.index == 0 && chunk.index == 0) rotation = Quat::Identity();
    if (waypoint.IsLast()) {
        const Vec3 angles = rotation.EulerAngles();
        rotation = Quat::Euler(0, angles.y, chunk.IsLast() ? 0 : angles.z);
    }
    if (waypoint.index == 0 && chunk.index > 0) {
        if (const auto roll = RollAtEnd(*chunk.all[chunk.index - 1])) rotation = Quat::Euler(0, 0, *roll);
    }
    return rotation;
}

}  // namespace

RecordPointer CustomDataSerializableWaypointBehavior::SyncData(DataSerializableBehavior& holder,
                                                               const RecordPointer& data, bool& dirty) {
    const auto chunkHolder = holder.FindParentWithDataOfType<TrackChunk>();
    if (!chunkHolder || !holder.FindParentWithDataOfType<SegmentSequence>()) return data;
    const Place place(holder), chunkPlace(*chunkHolder);
    if (place.index < 0 || chunkPlace.index < 0) return data;

    auto waypoint = std::make_shared<TrackWaypoint>(static_cast<const TrackWaypoint&>(*data));
    if (place.index == 0 && waypoint->position != Vec3::Zero()) {
        holder.node->SetLocalPosition(waypoint->position = Vec3::Zero());
        dirty = true;
    }
    const Quat rotation = waypoint->rotation.Normalized();
    if (const Quat joined = JoinedRotation(rotation, place, chunkPlace); joined != rotation) {
        holder.node->SetLocalRotation(waypoint->rotation = joined);
        dirty = true;
    }
    return dirty ? waypoint : data;
}

void CustomDataSerializableWaypointBehavior::DrawEditorGuides(DataSerializableBehavior& holder,
                                                              const RecordPointer& data, EditorView& view) {
    view.DrawArrow(holder.node->WorldMatrix(), 2 * static_cast<const TrackWaypoint&>(*data).halfWidth);
}

std::shared_ptr<TrackChunk> CustomDataSerializableTrackChunkBehavior::FindFirstTrackChunkInstanceInGenerator(
    DataSerializableBehavior& holder) {
    const auto sequence = holder.FindParentDataWithDataOfType<SegmentSequence>();
    const Place place(holder);
    if (!sequence || place.index < 0 || !holder.GetArrayBehavior("waypoints")) return nullptr;

    const int trackId = engine::ParseInt(engine::Split(place.array->node->Name(), '-').front()).value_or(-1);
    if (trackId < 0 || trackId >= sequence->GetTrackCount()) return nullptr;
    const SegmentSequence::Track& track = sequence->chunks[trackId];
    if (place.index >= std::ssize(track) || !track[place.index]) return nullptr;
    const int number = sequence->GetFirstTrackChunkNumber(*track[place.index], trackId);
    return number < 0 ? nullptr : sequence->GetTrackChunkByNumber(number, false, trackId);
}

void CustomDataSerializableTrackChunkBehavior::Init(DataSerializableBehavior& holder, const RecordPointer& data) {
    bool dirty = false;
    SyncData(holder, data, dirty);
}

RecordPointer CustomDataSerializableTrackChunkBehavior::SyncData(DataSerializableBehavior& holder,
                                                                 const RecordPointer& data, bool& dirty) {
    const std::shared_ptr<TrackChunk> chunk = FindFirstTrackChunkInstanceInGenerator(holder);
    if (!chunk) return data;
    Node& node = *holder.node;
    const Quat rotation = chunk->rotation.Normalized();
    if (node.LocalPosition() != chunk->position || node.LocalRotation() != rotation) {
        node.SetLocalPose(chunk->position, rotation, node.LocalScale());
        dirty = true;
    }
    return data;
}

void CustomDataSerializableTrackChunkStartPositionBehavior::DrawEditorGuides(DataSerializableBehavior& holder,
                                                                             const RecordPointer&, EditorView& view) {
    view.DrawSphere(holder.node->WorldMatrix(), {}, 1.5f, Color{0, 0, 1});
}

}  // namespace lumenar
