#pragma once
#include "core/Vocabulary.h"
#include "road/data/DefaultDataSerializableFactory.h"
#include "road/track/model/TrackMaterialType.h"

namespace lumenar {

/// The centre of the road at one place, with its cross-section. In its own frame x runs across the road to the right,
/// y up and z along the road. The surface is the polyline: left edge, `leftSegment`, `rightSegment`, right edge.
struct TrackWaypoint : IDataSerializable {
    static constexpr bool kIsValueRecord = true;

    Vec3 position;
    Quat rotation{0, 0, 0, 0};
    float halfWidth = 0;
    float height = 0;  ///< of a cave's ceiling
    Vec2 leftSegment;
    Vec2 rightSegment;
    Color32 trackColor;
    Color32 sidewallColor;

    // The rest is not stored.
    bool dontTrackCamera = false;
    float trackDistanceNormalized = 0;
    float trackDistanceAbsolute = 0;  ///< from the chunk's start
    int interpolatedStartAt = 0;      ///< on an authored waypoint: the first interpolated one of its stretch

    void Serialize(DataSerializer& serializer) override;

    Vec3 forward() const { return rotation * Vec3::Forward(); }
    Vec3 normal() const { return rotation * Vec3::Up(); }
    Vec3 tangent() const { return rotation * Vec3::Right(); }
    Vec3 positionLeft() const { return position - tangent() * halfWidth; }
    Vec3 positionRight() const { return position + tangent() * halfWidth; }
    Vec3 positionSegmentLeft() const { return InCrossSection(leftSegment); }
    Vec3 positionSegmentRight() const { return InCrossSection(rightSegment); }
    Vec3 positionMiddle() const { return GetTrackPosition(0); }

    /// The world pose of the chunk's node, as the road streaming placed it.
    Vec3 ModelPosition() const { return modelPosition; }
    Quat ModelRotation() const { return modelRotation; }
    void SetModelPosition(Vec3 value) { modelPosition = value; }
    void SetModelRotation(Quat value) { modelRotation = value; }

    void Transform(Vec3 tPosition, Quat tRotation);
    TrackWaypoint Transformed(Vec3 tPosition, Quat tRotation) const;
    /// Only the stored fields.
    TrackWaypoint Clone() const;
    bool EqualsIgnoringPositionAndRotation(const TrackWaypoint& other) const;

    // The surface `t` units to the right of the centre; past the edges it runs straight on.
    Vec3 GetTrackPosition(float t) const;
    Vec3 GetTrackNormal(float t) const;
    /// In the waypoint's own frame, unlike the others.
    Vec3 GetTrackTangent(float t) const;
    Quat GetTrackRotation(float t) const;
    void GetTrackPositionAndNormal(float t, Vec3& trackPosition, Vec3& trackNormal) const;
    Vec3 GetCeilPosition(float t) const { return InCrossSection({t, height}); }
    float GetFloorCeilDistance(float t) const { return Dot(GetCeilPosition(t) - GetTrackPosition(t), normal()); }

private:
    struct Surface {
        Vec2 point;
        Vec2 direction;  ///< from left to right
    };

    Surface SurfaceAt(float t) const;
    Vec3 InCrossSection(Vec2 point) const { return position + rotation * Vec3(point); }

    Vec3 modelPosition;
    Quat modelRotation{0, 0, 0, 0};
};

struct TrackWaypointFactory : DefaultDataSerializableFactory<TrackWaypoint> {};

}  // namespace lumenar
