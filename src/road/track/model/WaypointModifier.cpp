/*
 * Recolours a chunk's interpolated waypoints in place. The short Modify passes the chunk's own
 * list to the virtual one, so a modifier can also be run on any other span.
 */
#include "road/track/model/WaypointModifier.h"

#include "road/data/DataSerializer.h"
#include "road/track/model/TrackChunk.h"

namespace lumenar {

void WaypointModifier::Modify(TrackChunk& chunk) const { Modify(chunk, chunk.interpolatedWaypoints); }

void WaypointModifierCaveLighting::Serialize(DataSerializer& serializer) {
    serializer.Serialize("lightsDistance", lightsDistance);
    serializer.Serialize("lightColor", lightColor);
    serializer.Serialize("noLightColor", noLightColor);
}

void WaypointModifierCaveLighting::Modify(const TrackChunk&, std::span<TrackWaypoint> waypoints) const {
    if (waypoints.size() <= 1) return;
    const TrackWaypoint& first = waypoints.front();
    float lastLit = 0;
    for (TrackWaypoint& waypoint : waypoints) {
        // Measured from the span's first waypoint, which is lit whatever its own distance. With
        // waypoints 5 apart and a `lightsDistance` of 20, those at 0, 25 and 50 are lit: 20 itself
        // is not beyond the limit.
        const float distance = waypoint.trackDistanceAbsolute - first.trackDistanceAbsolute;
        const bool isLit = &waypoint == &first || distance > lastLit + lightsDistance;
        if (isLit) lastLit = distance;
        waypoint.trackColor = waypoint.sidewallColor = isLit ? lightColor : noLightColor;
    }
}

std::shared_ptr<WaypointModifier> WaypointModifierFactory::GetGenerator(WaypointModifierType type) {
    if (type == WaypointModifierType::CaveLighting) return std::make_shared<WaypointModifierCaveLighting>();
    return std::make_shared<WaypointModifier>();
}

}  // namespace lumenar
