#pragma once
#include "road/script/Command.h"
#include "road/track/model/TrackChunk.h"

namespace lumenar::roads {

/// A position and a rotation in the space of the road piece, or of something on it.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 ToLocal(Vec3 point) const { return rotation.Inverse() * (point - position); }
    Pose ToLocal(const Pose& pose) const { return {ToLocal(pose.position), rotation.Inverse() * pose.rotation}; }
};

/// One track, laid step by step. It interpolates and chains its chunks as the game will, so that a distance along it
/// is a place on the road that the player sees.
class Course {
public:
    Course(std::vector<Argument> style, bool isForceVerticalY) : style(std::move(style)), isUpright(isForceVerticalY) {}

    /// Takes `style`, `straight`, `bend`, `slope`, `shift` and `chunk`; false for any other statement.
    bool Handle(Command& command);

    const std::vector<Argument>& Style() const { return style; }
    const std::vector<std::shared_ptr<TrackChunk>>& Chunks() const { return chunks; }
    float Length() const { return distances.empty() ? 0 : distances.back(); }
    /// On the surface, facing along the road. Beyond either end the road goes straight on.
    Pose PoseAt(Spot spot) const;

private:
    /// How a chunk looks: everything but the poses of its waypoints.
    struct Look {
        std::shared_ptr<TrackChunk> chunk;
        TrackWaypoint section;
        int resolution;
    };

    static Look MakeLook(const std::vector<Argument>& arguments);
    std::vector<Argument> StyleWith(Command& command) const;
    void Lay(Command& command, float length, float degrees, Vec3 offset);
    void LayPoints(Command& command);
    void Append(const Look& look, std::vector<TrackWaypoint> waypoints);
    void CheckRows(const std::vector<TrackWaypoint>& rows) const;

    std::vector<Argument> style;
    bool isUpright;
    std::vector<std::shared_ptr<TrackChunk>> chunks;
    std::shared_ptr<TrackChunk> lastPlaced;
    std::vector<TrackWaypoint> points;  ///< interpolated, in the piece's space
    std::vector<float> distances;
};

/// The tracks of a segment.
struct Road {
    std::vector<Course> tracks;

    const Course& Track(int number) const;
    Pose PoseAt(Spot spot) const { return Track(spot.track).PoseAt(spot); }
    /// The same for things that the hero must meet: the spot must lie between the track's ends.
    Pose PoseOnRoad(Spot spot) const;
};

}  // namespace lumenar::roads
