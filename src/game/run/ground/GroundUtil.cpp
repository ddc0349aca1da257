/*
 * Decides whether a runner's position lies over a stretch of road, and draws the same areas as
 * outlines in the editor. Every IsPointInQuad overload reduces its two ends to a position and an
 * offset to the left, then hands them to IsPointBetween, which drops the heights and lets
 * IsPointInRect compare areas. The drawing overloads build their corners from the same offsets
 * through DrawSpan. Nothing is stored between calls.
 */
#include "game/run/ground/GroundUtil.h"

#include "road/data/authoring/EditorView.h"

namespace lumenar {

namespace {

/// Square units by which the parts of an area may exceed it.
constexpr float kAreaTolerance = 1;

// The cross product with the up axis cancels any height in the direction, so the side of a sloping
// road stays level.
Vec3 LeftOf(Vec3 from, Vec3 to) { return Cross(to - from, Vec3::Up()).Normalized(); }
Vec3 LeftOf(Ref<Node> node) { return -node->Right(); }

// The corners go around the outline here, whereas IsPointInRect takes the left corner first at
// both ends.
void DrawSpan(EditorView& view, Vec3 start, Vec3 startLeft, Vec3 end, Vec3 endLeft,
              Color color = EditorView::kMagenta) {
    GroundUtil::DrawQuad(view, start + startLeft, start - startLeft, end - endLeft, end + endLeft, color);
}

}  // namespace

bool GroundUtil::IsPointInQuad(Vec3 p, Vec3 a, Vec3 b, Vec3 c, float w) {
    a.y = b.y = c.y = p.y;
    if (a == b && b == c && c == a) return p == a;
    return IsPointBetween(p, a, LeftOf(a, b) * w, b, LeftOf(b, c) * w);
}

// With both half widths zero the test must fail outright, because the area tolerance would let
// near points through: on a flat segment 4 long, a point 0.1 to the side sums to 0.4, which is
// below 1.
bool GroundUtil::IsPointInQuad(Vec3 p, Vec3 a, Vec3 b, Vec3 c, float w1, float w2) {
    a.y = b.y = c.y = p.y;
    if (a == b && b == c && c == a) return p == a;
    return (w1 != 0 || w2 != 0) && IsPointBetween(p, a, LeftOf(a, b) * w1, b, LeftOf(b, c) * w2);
}

// If `b` faces back towards `a`, its left is the road's right. The near side is then flipped to
// match, or the outline would cross itself.
bool GroundUtil::IsPointInQuad(Vec3 p, Vec3 a, Ref<Node> b, float w, float w1) {
    const Vec3 side = LeftOf(a, b->Position());
    return IsPointBetween(p, a, side * (Dot(side, LeftOf(b)) < 0 ? -w : w), b->Position(), LeftOf(b) * w1);
}

bool GroundUtil::IsPointInQuad(Vec3 p, Ref<Node> a, Ref<Node> b, float w1, float w2) {
    return IsPointBetween(p, a->Position(), LeftOf(a) * w1, b->Position(), LeftOf(b) * w2);
}

bool GroundUtil::IsPointInQuad(Vec3 p, Ref<Node> a, Vec3 b, float w) {
    return IsPointBetween(p, a->Position(), LeftOf(a) * w, b, LeftOf(a->Position(), b) * w);
}

bool GroundUtil::IsPointInQuad(Vec3 p, Vec3 a, Ref<Node> b, float w) {
    return IsPointBetween(p, a, LeftOf(a, b->Position()) * w, b->Position(), LeftOf(b) * w);
}

bool GroundUtil::IsPointBetween(Vec3 p, Vec3 start, Vec3 startLeft, Vec3 end, Vec3 endLeft) {
    // Measured from the point itself, so that a long road costs no precision.
    start = (start - p).WithY(0);
    end = (end - p).WithY(0);
    return IsPointInRect({}, start + startLeft, start - startLeft, end + endLeft, end - endLeft);
}

// The four triangles from the point to the edges fill the area exactly when the point is inside
// and exceed it when outside. On a 10 by 10 square, a point 1 beyond the middle of a side gives
// 110 against 100 and fails; one 0.05 beyond gives 100.5 and passes.
bool GroundUtil::IsPointInRect(Vec3 p, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const float total = TriangleArea(a, b, c) + TriangleArea(b, c, d);
    const float parts = TriangleArea(a, p, c) + TriangleArea(a, p, b) + TriangleArea(b, p, d) + TriangleArea(c, p, d);
    return std::abs(parts - total) < kAreaTolerance;
}

float GroundUtil::TriangleArea(Vec3 a, Vec3 b, Vec3 c) {
    const float ab = Distance(a, b), bc = Distance(b, c), ca = Distance(c, a);
    const float s = (ab + bc + ca) * 0.5f;
    // Rounding can take the radicand of a flat triangle below zero; its root would fail every comparison and reject
    // a runner who stands on an edge of the road.
    return std::sqrt(std::max((s - ca) * ((s - bc) * (s * (s - ab))), 0.0f));
}

// `direction` need not have unit length: for the plane y = 0 and a line from (3, 10, 0) along (0,
// -2, 0), the factor is -10 / -2 = 5 and the result (3, 0, 0).
Vec3 GroundUtil::CalPlaneLineIntersectPoint(Vec3 normal, Vec3 planePoint, Vec3 direction, Vec3 linePoint) {
    const float approach = Dot(normal, direction);
    return approach == 0 ? Vec3() : linePoint + direction * (Dot(planePoint - linePoint, normal) / approach);
}

void GroundUtil::DrawQuad(EditorView& view, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    Vec3 from = a;
    for (Vec3 to : {b, c, d, a}) view.DrawLine({}, std::exchange(from, to), to, color);
}

void GroundUtil::DrawQuad(EditorView& view, Vec3 a, Vec3 b, Vec3 c, float w) {
    DrawSpan(view, a, LeftOf(a, b) * w, b, LeftOf(b, c) * w);
}

void GroundUtil::DrawQuad(EditorView& view, Ref<Node> a, Ref<Node> b, float w, Color color) {
    DrawSpan(view, a->Position(), LeftOf(a) * w, b->Position(), LeftOf(b) * w, color);
}

void GroundUtil::DrawQuad(EditorView& view, Vec3 a, Ref<Node> b, float w) {
    DrawSpan(view, a, LeftOf(a, b->Position()) * w, b->Position(), LeftOf(b) * w);
}

void GroundUtil::DrawQuad(EditorView& view, Ref<Node> a, Vec3 b, float w) {
    DrawSpan(view, a->Position(), LeftOf(a) * w, b, LeftOf(a->Position(), b) * w);
}

// `width` is the full side of the square here, hence the halving, unlike the half widths
// elsewhere.
void GroundUtil::DrawQuad(EditorView& view, Vec3 pos, Quat rot, float width, Color color) {
    const Vec3 right = rot * Vec3::Right() * (width / 2), up = rot * Vec3::Up() * (width / 2);
    DrawQuad(view, pos - right + up, pos + right + up, pos + right - up, pos - right - up, color);
}

}  // namespace lumenar
