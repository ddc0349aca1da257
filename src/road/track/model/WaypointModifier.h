#pragma once
#include <span>

#include "road/track/model/RecordFamilyFactory.h"
#include "road/track/model/TrackWaypoint.h"

namespace lumenar {

class TrackChunk;

enum class WaypointModifierType { None, CaveLighting };

/// Changes a chunk's interpolated waypoints before its meshes are built. The base changes nothing.
class WaypointModifier : public IDataSerializable {
public:
    explicit WaypointModifier(WaypointModifierType type = WaypointModifierType::None) : type(type) {}

    void Serialize(DataSerializer&) override {}
    void Modify(TrackChunk& chunk) const;
    virtual void Modify(const TrackChunk&, std::span<TrackWaypoint>) const {}

    const WaypointModifierType type;
};

/// Paints bright bands on floor and walls, a little more than `lightsDistance` apart, from each chunk's start on.
class WaypointModifierCaveLighting : public WaypointModifier {
public:
    WaypointModifierCaveLighting() : WaypointModifier(WaypointModifierType::CaveLighting) {}

    float lightsDistance = 20;
    Color32 lightColor = Color32::White();
    Color32 noLightColor{127, 127, 127, 255};

    void Serialize(DataSerializer& serializer) override;
    using WaypointModifier::Modify;
    void Modify(const TrackChunk& chunk, std::span<TrackWaypoint> waypoints) const override;
};

class WaypointModifierFactory : public RecordFamilyFactory<WaypointModifierFactory, WaypointModifier> {
public:
    static std::shared_ptr<WaypointModifier> GetGenerator(WaypointModifierType type);
    std::map<int, std::string> GetTypes() const override { return {{0, "无"}, {1, "CaveLightning"}}; }
};

}  // namespace lumenar
