/*
 * Draws a red grid in the editor from the node's position and the grid's own settings; the node's
 * rotation and scale play no part.
 */
#include "road/track/scene/SquareGridding.h"

namespace lumenar {
namespace {

const Register<SquareGridding> kRegistered;

}  // namespace

void SquareGridding::Describe(Type<SquareGridding>& type) {
    type.Field("row", &SquareGridding::row)
        .Field("column", &SquareGridding::column)
        .Field("size", &SquareGridding::size)
        .Field("showGizmos", &SquareGridding::showGizmos);
}

void SquareGridding::DrawEditorGuides(EditorView& view) {
    if (!showGizmos) return;
    const auto crossing = [&](int across, int along) {
        // Halved as a float, so an odd count stays centred: 3 cells run from -1.5 to 1.5.
        const Vec3 cells{static_cast<float>(across) - static_cast<float>(row) / 2, 0, static_cast<float>(along)};
        return node->Position() + cells * size;
    };
    // Counts up to and including `row`, because the last cell needs its closing line.
    for (int i = 0; i <= row; ++i) view.DrawLine({}, crossing(i, 0), crossing(i, column), Color::Red());
    for (int j = 0; j <= column; ++j) view.DrawLine({}, crossing(0, j), crossing(row, j), Color::Red());
}

}  // namespace lumenar
