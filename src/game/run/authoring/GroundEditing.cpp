// Ground's operations for pieces that are laid by hand, and its guides.

#include "core/log/VelkoLog.h"
#include "game/run/ground/Ground.h"
#include "game/run/ground/GroundUtil.h"
#include "game/run/streaming/GroundManager.h"
#include "road/track/curves/SRSpline.h"

namespace lumenar {

// Rebuilds the paths from children named Line1, Line2 and so on, each with Point1, Point2 and so
// on. Without a "Lines" node the earlier paths remain.
void Ground::InitRoadLine() {
    const Ref<Node> lines = node->FindChild("Lines");
    if (!lines) return VelkoLog::Log("请将路线点发于 ”Lines“ 下！！");
    trackNodes.clear();
    for (int n = 1; n <= lines->ChildCount(); ++n) {
        const Ref<Node> line = lines->FindChild(fmt::format("Line{}", n));
        // A number without a line is passed over and later lines move up: among Line1, Line3 and
        // one other child, Line3 becomes path 2.
        if (!line) continue;
        GroundTrackNode& path = trackNodes.emplace_back();
        // The points must be numbered from 1 without gaps, because a missing one is not passed
        // over as a line is.
        for (int k = 1; k <= line->ChildCount(); ++k) path.nodes.push_back(line->FindChild(fmt::format("Point{}", k)));
    }
    if (!trackNodes.empty()) trackNode = trackNodes.front().nodes;
}

// Reverses the order first and turns the points afterwards, since RotTrackNode copies the path
// into trackNode and must copy the new order.
void Ground::ReverseTrackNode() {
    if (HasPath(roadID)) std::ranges::reverse(trackNodes[roadID - 1].nodes);
    RotTrackNode();
}

void Ground::RotTrackNode() {
    if (!HasPath(roadID)) return;
    trackNode = trackNodes[roadID - 1].nodes;
    // The list holds references, so the placed nodes themselves turn, and trackNodes sees it too.
    // A second call turns them back.
    for (const Ref<Node>& point : trackNode) point->Rotate(Vec3::Up(), 180);
}

// Stores the points relative to the piece, in the order of trackNodes, so the result holds
// wherever the piece is laid. It has to run again after a point moves within the piece.
void Ground::InitLocalWayPointsPoses() {
    localwayPointsPoses.clear();
    for (const GroundTrackNode& path : trackNodes) {
        std::vector<Vec3>& positions = localwayPointsPoses.emplace_back();
        for (const Ref<Node>& point : path.nodes) positions.push_back(node->InverseTransformPoint(point->Position()));
    }
}

// Gives the gap before each point of the first path, not the running total: points at 0, 3 and 7
// on a line yield 0, 3 and 4. The list is filled only while it is empty.
const std::vector<float>& Ground::GetWayPointDistances() {
    if (wayPointDistances.empty() && HasPath(1)) {
        const std::vector<Ref<Node>>& points = trackNodes.front().nodes;
        for (std::size_t k = 0; k < points.size(); ++k) {
            wayPointDistances.push_back(k == 0 ? 0 : Distance(points[k - 1]->Position(), points[k]->Position()));
        }
    }
    return wayPointDistances;
}

void Ground::DrawEditorGuides(EditorView& view) {
    if (!GroundManager::Instance() || !GroundManager::Instance()->ShowTrackNodes) return;
    for (int pathId = 1; HasPath(pathId); ++pathId) DrawTrackNode(view, trackNodes[pathId - 1].nodes, pathId);
}

void Ground::DrawTrackNode(EditorView& view, std::span<const Ref<Node>> points, int trackId) const {
    constexpr Color kCyan{0, 1, 1}, kYellow{1, 1, 0};
    constexpr float kPostHeight = 4;
    if (points.size() < 2) return VelkoLog::Log(fmt::format("{}路径{} 路径点未设置！", node->Name(), trackId));

    // Rows drawn for a piece that has no paths of its own count as one, so the quotient has a divisor.
    const int pathCount = std::max(1, static_cast<int>(trackNodes.size()));
    const Color color{static_cast<float>(trackId / pathCount), 0.5f, 0.5f};
    // A magenta quad marks the start of the path and a cyan one its end, which shows its
    // direction.
    GroundUtil::DrawQuad(view, points.front()->Position(), points.front()->Rotation(), 2 * RoadWidth, EditorView::kMagenta);
    GroundUtil::DrawQuad(view, points.back()->Position(), points.back()->Rotation(), 2 * RoadWidth, kCyan);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i]->Position();
        view.DrawLine({}, from, points[i + 1]->Position(), color);
        view.DrawLine({}, from, from + points[i]->Up() * kPostHeight, kYellow);
        GroundUtil::DrawQuad(view, points[i], points[i + 1], RoadWidth, EditorView::kMagenta);
    }
}

void Ground::DrawSpline(EditorView& view, std::span<const Ref<Node>> points) const {
    // Without points there is no curve to start from, and without steps no sample to draw.
    if (points.empty() || SplineStep < 1) return;
    const std::shared_ptr<ISRSpline> spline = SRSplineFactory::Instance().GetInstance(SRSplineType::BSpline);
    // The points go in first, as the length and the samples below are taken from them.
    spline->UpdatePoints(points);
    Vec3 previous = points.front()->LocalPosition();
    // Both ends are sampled, so there is one sample more than steps: with 4 steps on a length of
    // 20 they lie at 0, 5, 10, 15 and 20.
    for (int j = 0; j <= SplineStep; ++j) {
        Vec3 sample;
        Quat rotation;
        spline->GetPointAtDistance(spline->TotalLength() * j / SplineStep, sample, rotation);
        const Vec3 across = rotation * Vec3::Right() * RoadWidth;
        // Samples are in the space of the piece, so its world matrix places them; the exchange
        // makes each sample the start of the next line.
        view.DrawLine(node->WorldMatrix(), std::exchange(previous, sample), sample, Color::Red());
        view.DrawLine(node->WorldMatrix(), sample - across, sample + across, Color::Red());
    }
}

}  // namespace lumenar
