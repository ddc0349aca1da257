#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class EditorView;

/// The base for a behaviour of an obstacle that is no component of its own.
class ObstacleAttribute {
public:
    virtual ~ObstacleAttribute() = default;

    Ref<Node> Self;

    virtual void DrawGizmos(EditorView&) {}
    virtual void Init(Ref<Node> /*tr*/) {}
    virtual void Logic() {}
    virtual void OnBecameVisible() {}

protected:
    ObstacleAttribute() = default;
};

}  // namespace lumenar
