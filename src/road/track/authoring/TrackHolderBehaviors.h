#pragma once
#include "core/Vocabulary.h"
#include "road/data/authoring/CustomDataSerializableBehavior.h"

/// The rules that keep a track consistent while its records are edited as nodes.
namespace lumenar {

class TrackChunk;

/// Keeps the waypoints at a chunk's ends such that the chunks join.
class CustomDataSerializableWaypointBehavior : public CustomDataSerializableBehavior {
public:
    RecordPointer SyncData(DataSerializableBehavior& holder, const RecordPointer& data, bool& dirty) override;
    void DrawEditorGuides(DataSerializableBehavior& holder, const RecordPointer& data, EditorView& view) override;
    void DrawEditorGuidesSelected(DataSerializableBehavior& holder, const RecordPointer& data,
                                  EditorView& view) override {
        DrawEditorGuides(holder, data, view);
    }
    bool UseTransformRotation() const override { return true; }
    bool UseTransformPosition() const override { return true; }
};

/// Keeps a chunk's node where its segment would place the chunk.
class CustomDataSerializableTrackChunkBehavior : public CustomDataSerializableBehavior {
public:
    /// Null for a holder that lies in no segment.
    static std::shared_ptr<TrackChunk> FindFirstTrackChunkInstanceInGenerator(DataSerializableBehavior& holder);

    void Init(DataSerializableBehavior& holder, const RecordPointer& data) override;
    RecordPointer SyncData(DataSerializableBehavior& holder, const RecordPointer& data, bool& dirty) override;
    bool UseTransformRotation() const override { return true; }
    bool UseTransformPosition() const override { return true; }
};

class CustomDataSerializableTrackChunkStartPositionBehavior : public CustomDataSerializableBehavior {
public:
    void DrawEditorGuides(DataSerializableBehavior& holder, const RecordPointer& data, EditorView& view) override;
    void DrawEditorGuidesSelected(DataSerializableBehavior& holder, const RecordPointer& data,
                                  EditorView& view) override {
        DrawEditorGuides(holder, data, view);
    }
    bool UseTransformPosition() const override { return true; }
};

/// Pins a plan's node to its segment's origin.
class CustomDataSerializableObstacleGroupBehavior : public CustomDataSerializableBehavior {};

}  // namespace lumenar
