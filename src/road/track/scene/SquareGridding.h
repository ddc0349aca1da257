#pragma once
#include "road/data/authoring/EditorView.h"

namespace lumenar {

/// A grid of guide lines for laying out a level. It is centred on its node and runs forward along the world's z axis.
class SquareGridding : public Component, public EditorGuides {
public:
    static void Describe(Type<SquareGridding>& type);

    int row = 0;     ///< cells across
    int column = 0;  ///< cells along
    float size = 0;
    bool showGizmos = false;

    void DrawEditorGuides(EditorView& view) override;
};

}  // namespace lumenar
