#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class SegmentGeneratorEditorBehavior;

/// Makes a road piece of a node below which a segment lies, such as the scene's first piece.
class RoadModelGenerator : public Component {
public:
    bool isCreated = false;
    Ref<SegmentGeneratorEditorBehavior> behavior;

    /// Only the first call builds.
    void CreateRoadModel();
    /// Undoes the build, while the scene is being edited.
    void DeleteRoadMode();

private:
    void OnStarted() override { CreateRoadModel(); }
};

}  // namespace lumenar
