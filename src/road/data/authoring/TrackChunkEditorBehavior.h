#pragma once
#include "road/data/authoring/EditorView.h"

namespace lumenar {

class TrackChunk;

/// Marks a position and a direction while a level is edited.
class ArrowEditorBehavior : public Component, public EditorGuides {
public:
    void DrawEditorGuides(EditorView& view) override { view.DrawArrow(node->WorldMatrix(), 3); }
};

/// Lays one chunk out as nodes and previews its meshes while a level is edited.
class TrackChunkEditorBehavior : public Component, public EditorGuides {
public:
    std::shared_ptr<TrackChunk> chunk;

    void InitFromChunk(std::shared_ptr<TrackChunk> newChunk);
    void Clear();

    /// Builds the floor, wall and roof meshes of a placed, initialised chunk, and draws them for this frame.
    /// `lastChunk` is the one before it on its track, if any.
    static void DrawTrack(const TrackChunk& chunk, const TrackChunk* lastChunk, EditorView& view);

    void DrawEditorGuides(EditorView& view) override;

private:
    void Step() override;
};

}  // namespace lumenar
