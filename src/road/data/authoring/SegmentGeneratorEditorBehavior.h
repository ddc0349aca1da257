#pragma once
#include "road/data/authoring/DataSerializableBehavior.h"

namespace lumenar {

class Segment;
class SegmentSequence;

/// Holds a whole segment in the scene: a start road in the game, or the segment that is being edited, whose meshes and
/// distance marks it then draws.
class SegmentGeneratorEditorBehavior : public DataSerializableBehavior {
public:
    static void Describe(Type<SegmentGeneratorEditorBehavior>& type);

    std::shared_ptr<Segment> segmentGenerator;
    /// A segment file such as "Segments/Start_1", which is read when `encodedData` is empty. The game's scenes name
    /// their start roads this way instead of carrying the whole segment as text.
    std::string segment;
    int testRandomSeed = 0;
    bool useGizmos = false;  ///< a mark every `size` units
    float size = 0;
    bool useTimeLine = false;  ///< a mark where a runner at `speed` is after each `interval` seconds
    float interval = 0;
    float speed = 0;

    const IDataSerializableFactory* GetFactory() override;
    RecordPointer GetDataSerializable() const override;
    void SetDataSerializable(RecordPointer record) override;
    void UpdateData() override;

    void DrawEditorGuides(EditorView& view) override;
    void DrawLine(bool show, SegmentSequence& sequence, Color color, float spacing, EditorView& view) const;

private:
    void Step() override;
    void LateStep() override;
    bool ShowsChunks() const;
    /// False when a chunk is unusable.
    bool PreviewTrack(int trackId, EditorView& view);
};

}  // namespace lumenar
