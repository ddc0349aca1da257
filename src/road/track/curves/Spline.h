#pragma once
#include "road/data/authoring/EditorView.h"

namespace lumenar {

struct SplineTrackInfo {
    Vec3 position;
    int wayPointIndex = 0;    ///< the node at the start of the span that holds the position
    float deltaDistance = 0;  ///< from that node
};

/// The path of a spline run: straight spans between nodes, asked by distance. Positions are copied at Init; rotations
/// are read from the nodes at every query.
class Spline : public Component, public EditorGuides {
public:
    enum class SplineCurveType { 直线 };

    static void Describe(Type<Spline>& type);

    SplineCurveType splineCurveType = SplineCurveType::直线;
    std::vector<Ref<Node>> nodes;
    float lengthTotal = 0;

    void Init();
    void Reset(std::vector<Vec3> pnts);

    SplineTrackInfo GetPointAtDistance(float distance) const;
    /// Runs on past the last node.
    SplineTrackInfo GetPointAtLineDistance(float distance) const;
    /// One node ahead of the position, so that a runner leans into a bend before reaching it.
    Quat GetQuaternionAtDistance(float distance) const;
    /// Towards the point a tenth further from the start, and so zero at distance 0.
    Vec3 GetForward(float distance, float totalLen) const;

    // The same points as a cubic B-spline. Measuring it overwrites the straight lengths.
    Vec3 GetPoint(int i, float t) const;
    float CalculateLength();
    float CalculateLengthInSegment(int index);
    /// Needs CalculateLengthInSegment of every segment. `val` is 0 before the start, 1 past the end, and else -1.
    Vec3 GetPointAtCurveDistance(float distance, float& val) const;

    void DrawEditorGuides(EditorView& view) override;

private:
    std::vector<Vec3> point;
    std::vector<float> length;  ///< of the span that ends at each point
    int prevCount = -1;         ///< the point count of the last Reset with a span
};

}  // namespace lumenar
