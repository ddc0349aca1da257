#pragma once
#include <span>

#include "road/data/authoring/EditorView.h"
#include "road/track/model/TrackWaypoint.h"

namespace lumenar {

/// The line across the road through its edges and its two inner corners.
inline void DrawCrossSection(EditorView& view, const engine::Mat4& frame, const std::array<Vec3, 4>& corners,
                             Color color) {
    for (std::size_t i = 1; i < corners.size(); ++i) view.DrawLine(frame, corners[i - 1], corners[i], color);
}

/// The centre line in white, and each waypoint's normal in red and cross-section in blue.
inline void DrawWaypointGuides(EditorView& view, const engine::Mat4& frame, std::span<const TrackWaypoint> waypoints) {
    constexpr float kNormalLength = 3;
    const TrackWaypoint* previous = nullptr;
    for (const TrackWaypoint& point : waypoints) {
        const Vec3 middle = point.positionMiddle();
        if (previous) view.DrawLine(frame, previous->positionMiddle(), middle, Color::White());
        view.DrawLine(frame, middle, middle + point.normal() * kNormalLength, Color::Red());
        DrawCrossSection(
            view, frame,
            {point.positionLeft(), point.positionSegmentLeft(), point.positionSegmentRight(), point.positionRight()},
            Color::Blue());
        previous = &point;
    }
}

}  // namespace lumenar
