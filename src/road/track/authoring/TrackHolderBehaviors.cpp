/*
 * Corrects waypoints and chunks while a track is edited as nodes, and draws their guides. Each
 * SyncData gets a holder and its record, works out from the node tree where the holder lies in its
 * array, and moves the node if a rule is broken. It reports a change through `dirty`, and writes
 * only on a difference, so a track that already fits stays untouched. The waypoint rules also look
 * at the chunk before, so the order of the sorted elements decides the result.
 */
#include "road/track/authoring/TrackHolderBehaviors.h"

#include "road/data/authoring/DataSerializableArrayBehavior.h"
#include "road/data/records/ObstacleGroupData.h"
#include "road/track/model/SegmentSequence.h"

namespace lumenar {
namespace {

template <class Record, class Behavior>
using Registration = CustomDataSerializableBehaviorFactory::Registration<Record, Behavior>;

// These objects exist for their construction during static initialization, which ties each record
// type to its behavior; nothing reads them afterwards.
const Registration<TrackWaypoint, CustomDataSerializableWaypointBehavior> kWaypoint;
const Registration<TrackChunk, CustomDataSerializableTrackChunkBehavior> kChunk;
const Registration<TrackChunkStartPosition, CustomDataSerializableTrackChunkStartPositionBehavior> kStartPosition;
const Registration<ObstacleGroupData, CustomDataSerializableObstacleGroupBehavior> kObstacleGroup;

/// A holder among the elements of an array.
struct Place {
    Place(Ref<DataSerializableArrayBehavior> array, const DataSerializableBehavior& holder) : array(array) {
        // Without an array `all` stays empty and `index` stays -1, which callers must test before
        // they use the place.
        if (array) all = array->GetSortedProxies();
        // Compares nodes, so the holder is found by identity and two elements with equal records
        // are not confused.
        const auto found = std::ranges::find_if(all, [&](const auto& other) { return other->node == holder.node; });
        if (found != all.end()) index = static_cast<int>(found - all.begin());
    }
    /// Among the elements of the array it lies in.
    explicit Place(const DataSerializableBehavior& holder) : Place(ArrayAbove(holder), holder) {}

    static Ref<DataSerializableArrayBehavior> ArrayAbove(const DataSerializableBehavior& holder) {
        const Ref<Node> parent = holder.node->Parent();
        return parent ? parent->Get<DataSerializableArrayBehavior>() : nullptr;
    }
    // Holds meaning only once index is known to be 0 or more: with no array it compares -1 + 1
    // with 0 and gives true.
    bool IsLast() const { return index + 1 == std::ssize(all); }

    Ref<DataSerializableArrayBehavior> array;
    std::vector<DataSerializableArrayBehavior::Element> all;
    int index = -1;
};

/// The roll that the chunk's last waypoint ends with; none for a chunk of fewer than two waypoints.
std::optional<float> RollAtEnd(const DataSerializableBehavior& chunk) {
    const Ref<DataSerializableArrayBehavior> array = chunk.GetArrayBehavior("waypoints");
    if (!array) return std::nullopt;
    const auto waypoints = array->GetSortedProxies();
    if (waypoints.size() < 2) return std::nullopt;
    // Read from the node, not from the record, so a turn just made in the editor counts at once.
    return waypoints.back()->node->LocalEuler().z;
}

}  // namespace

// A chunk begins at its own origin, and the first one also unturned; it ends without pitch, and the segment's last one
// also without roll; a later chunk begins level and straight with the roll that the one before ends with.
RecordPointer CustomDataSerializableWaypointBehavior::SyncData(DataSerializableBehavior& holder,
                                                               const RecordPointer& data, bool& dirty) {
    const auto segmentHolder = holder.FindParentWithDataOfType<SegmentSequence>();
    const auto chunkHolder = holder.FindParentWithDataOfType<TrackChunk>();
    if (!segmentHolder || !chunkHolder) return data;
    const auto waypointArray = chunkHolder->GetArrayBehavior("waypoints");
    if (!waypointArray || !segmentHolder->GetArrayBehavior("chunks")) return data;
    // The chunks of a segment lie in one array per track.
    const Place place(waypointArray, holder), chunkPlace(*chunkHolder);
    // Also protects the code below, which relies on IsLast and indexes with chunkPlace.index.
    if (place.index < 0 || chunkPlace.index < 0) return data;

    // Works on a copy, so the record passed in stays unchanged. The cast relies on the
    // registration of this behavior for TrackWaypoint.
    auto waypoint = std::make_shared<TrackWaypoint>(static_cast<const TrackWaypoint&>(*data));
    // Sets record and node together; changing just one would leave them in disagreement.
    const auto turn = [&](Vec3 degrees) {
        holder.node->SetLocalRotation(waypoint->rotation = Quat::Euler(degrees));
        dirty = true;
    };
    // Both are true for a chunk with a single waypoint, and then the rules for both ends run in
    // turn.
    const bool isFirst = place.index == 0, isLast = place.IsLast();
    if (isFirst) {
        const Vec3 position = waypoint->position;
        if (position.x != 0 || position.y != 0 || position.z != 0) {
            holder.node->SetLocalPosition(waypoint->position = Vec3::Zero());
            dirty = true;
        }
        const Quat rotation = waypoint->rotation;
        // Exact comparison with the identity: (0, 0, 0, -1), which is the same turn, is replaced
        // as well.
        if (chunkPlace.index == 0 && (rotation.x != 0 || rotation.y != 0 || rotation.z != 0 || rotation.w != 1)) {
            holder.node->SetLocalRotation(waypoint->rotation = Quat::Identity());
            dirty = true;
        }
    }
    if (isLast) {
        const Vec3 angles = waypoint->rotation.EulerAngles();
        // The yaw is kept in both cases. Angles (10, 30, 5) become (0, 30, 0) at the end of the
        // segment's last chunk, and (0, 30, 5) at the end of an earlier one.
        if (chunkPlace.IsLast()) {
            if (angles.x != 0 || angles.z != 0) turn({0, angles.y, 0});
        } else if (angles.x != 0) {
            turn({0, angles.y, angles.z});
        }
    }
    // Runs last, so it has the final word when the first waypoint is also the last. If the chunk
    // before ends with roll 15, (0, 30, 0) becomes (0, 0, 15).
    if (isFirst && chunkPlace.index > 0) {
        if (const auto roll = RollAtEnd(*chunkPlace.all[chunkPlace.index - 1])) {
            const Vec3 angles = waypoint->rotation.EulerAngles();
            if (angles.y != 0 || angles.x != 0 || angles.z != *roll) {
                turn({0, 0, *roll});
                return waypoint;
            }
        }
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

    // The track number is the part of the array node's name before the first '-': "1-left" gives
    // track 1. A name that does not begin with a number gives -1 and so no chunk.
    const int trackId = engine::ParseInt(engine::Split(place.array->node->Name(), '-').front()).value_or(-1);
    if (trackId < 0 || trackId >= sequence->GetTrackCount()) return nullptr;
    const SegmentSequence::Track& track = sequence->chunks[trackId];
    // The node tree may hold more elements than the record's track, so the index is checked
    // against the track too.
    if (place.index >= std::ssize(track) || !track[place.index]) return nullptr;
    const int number = sequence->GetFirstTrackChunkNumber(*track[place.index], trackId);
    return number < 0 ? nullptr : sequence->GetTrackChunkByNumber(number, false, trackId);
}

void CustomDataSerializableTrackChunkBehavior::Init(DataSerializableBehavior& holder, const RecordPointer& data) {
    bool dirty = false;
    // Called only to place the node; the flag is dropped, and the result is the same `data`.
    SyncData(holder, data, dirty);
}

RecordPointer CustomDataSerializableTrackChunkBehavior::SyncData(DataSerializableBehavior& holder,
                                                                 const RecordPointer& data, bool& dirty) {
    const std::shared_ptr<TrackChunk> chunk = FindFirstTrackChunkInstanceInGenerator(holder);
    if (!chunk) return data;
    Node& node = *holder.node;
    // The node keeps its rotation at unit length; held against a chunk's rotation of any other length it would never
    // match, and the record would be written anew every frame.
    const Quat rotation = chunk->rotation.Normalized();
    if (node.LocalPosition() != chunk->position || node.LocalRotation() != rotation) {
        node.SetLocalPose(chunk->position, rotation, node.LocalScale());
        dirty = true;
    }
    // The record itself is never replaced here; `dirty` alone tells that the node was moved.
    return data;
}

void CustomDataSerializableTrackChunkStartPositionBehavior::DrawEditorGuides(DataSerializableBehavior& holder,
                                                                             const RecordPointer&, EditorView& view) {
    // Does not use the record: the blue sphere follows the node's world matrix.
    view.DrawSphere(holder.node->WorldMatrix(), {}, 1.5f, Color{0, 0, 1});
}

}  // namespace lumenar
