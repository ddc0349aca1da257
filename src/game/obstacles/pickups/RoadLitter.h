#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Marks what a boss leaves on a road piece. Pieces are pooled, and it must not come back with its own.
class RoadLitter : public Component {
public:
    /// Hangs it, where it is, on the piece after the hero's. Without such a piece it stays as it was.
    static void LeaveOnNextPiece(Ref<Node> thing);

private:
    void OnDisabled() override { node->Destroy(); }
};

}  // namespace lumenar
