#pragma once
#include <memory>
#include <span>
#include <vector>

#include "road/track/model/TrackPoint.h"
#include "road/track/model/TrackWaypoint.h"

namespace lumenar {

enum class TrackPointGeneratorType { None, Default };

/// Turns interpolated waypoints into track points. The base makes none.
class TrackPointGenerator {
public:
    explicit TrackPointGenerator(TrackPointGeneratorType type) : type(type) {}
    virtual ~TrackPointGenerator() = default;

    virtual std::vector<TrackPoint> GeneratePoints(std::span<const TrackWaypoint>) const { return {}; }

    const TrackPointGeneratorType type;

protected:
    /// Scratch for every generator: it keeps its capacity from chunk to chunk. One chunk at a time.
    static inline std::vector<TrackPoint> trackPoints;
};

/// One track point for each waypoint.
class TrackPointGeneratorDefault : public TrackPointGenerator {
public:
    TrackPointGeneratorDefault() : TrackPointGenerator(TrackPointGeneratorType::Default) {}

    std::vector<TrackPoint> GeneratePoints(std::span<const TrackWaypoint> waypoints) const override;
    /// A copy of the points, so it outlives the next call.
    static std::vector<TrackPoint> GeneratePointsDefault(std::span<const TrackWaypoint> waypoints);
};

class TrackPointGeneratorFactory {
public:
    static std::unique_ptr<TrackPointGenerator> GetGenerator(TrackPointGeneratorType type);
};

}  // namespace lumenar
