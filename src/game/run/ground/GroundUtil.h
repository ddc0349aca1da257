#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class EditorView;

/// Whether a position lies in the four-cornered area around a road segment, seen from above. An end that is given as a
/// node spans that node's right direction; one given as a point lies square to the road. Widths are half widths.
class GroundUtil {
public:
    /// The segment from `a` to `b`, whose far end lies square to the way on to `c`.
    static bool IsPointInQuad(Vec3 p, Vec3 a, Vec3 b, Vec3 c, float w);
    static bool IsPointInQuad(Vec3 p, Vec3 a, Vec3 b, Vec3 c, float w1, float w2);
    /// Whichever way `b` faces.
    static bool IsPointInQuad(Vec3 p, Vec3 a, Ref<Node> b, float w, float w1);
    static bool IsPointInQuad(Vec3 p, Ref<Node> a, Ref<Node> b, float w1, float w2);
    static bool IsPointInQuad(Vec3 p, Ref<Node> a, Vec3 b, float w);
    static bool IsPointInQuad(Vec3 p, Vec3 a, Ref<Node> b, float w);
    static bool IsPointInQuad(Vec3 p, Ref<Node> a, Ref<Node> b, float w) { return IsPointInQuad(p, a, b, w, w); }

    /// Zero for a line that runs along the plane.
    static Vec3 CalPlaneLineIntersectPoint(Vec3 normal, Vec3 planePoint, Vec3 direction, Vec3 linePoint);

    static void DrawQuad(EditorView& view, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    static void DrawQuad(EditorView& view, Vec3 a, Vec3 b, Vec3 c, float w);
    static void DrawQuad(EditorView& view, Ref<Node> a, Ref<Node> b, float w, Color color);
    static void DrawQuad(EditorView& view, Vec3 a, Ref<Node> b, float w);
    static void DrawQuad(EditorView& view, Ref<Node> a, Vec3 b, float w);
    /// A square across the forward direction of `rot`.
    static void DrawQuad(EditorView& view, Vec3 pos, Quat rot, float width, Color color);

private:
    /// `a` and `b` lie across the start, `c` and `d` across the end, left first.
    static bool IsPointInRect(Vec3 p, Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    static float TriangleArea(Vec3 a, Vec3 b, Vec3 c);
    static bool IsPointBetween(Vec3 p, Vec3 start, Vec3 startLeft, Vec3 end, Vec3 endLeft);
};

}  // namespace lumenar
