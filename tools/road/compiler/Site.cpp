/*
 * Turns the placing arguments of a command into poses in the piece's space, and converts offsets
 * along the road into an object's own axes.
 */
#include "road/compiler/Site.h"

namespace lumenar::roads {
namespace {

Placement Turned(Command& command, Spot spot, Pose pose, float defaultTurn) {
    const float hand = spot.Hand();
    // Mirroring reverses turn and roll but leaves pitch alone, so a mirrored object is a true
    // reflection.
    pose.rotation *= Quat::Euler(command.Float("pitch", 0), hand * command.Float("turn", defaultTurn),
                                 hand * command.Float("roll", 0));
    const Vec3 scale = command.Take("scale").value_or(1.0).Vector();
    if (std::min({scale.x, scale.y, scale.z}) <= 0) Reject("a scale must be above 0");
    return {spot, pose, scale};
}

}  // namespace

Placement Site::Place(Command& command, float defaultTurn) const {
    const Spot spot = command.TakeSpot();
    return Turned(command, spot, road.PoseOnRoad(spot), defaultTurn);
}

Placement Site::PlaceUpright(Command& command, float defaultTurn) const {
    const Spot spot = command.TakeSpot();
    return Turned(command, spot, Upright(spot), defaultTurn);
}

Pose Site::Upright(Spot spot) const {
    const Pose pose = road.PoseAt(spot);
    // Dropping the height of the forward direction keeps only the heading.
    return {pose.position, Quat::LookRotation((pose.rotation * Vec3::Forward()).WithY(0))};
}

Vec3 Site::Offset(const Placement& from, Vec3 offset) const {
    // The offset is walked along the road first, so it bends with it.
    return from.pose.ToLocal(road.PoseAt(from.spot.Moved(offset)).position);
}

}  // namespace lumenar::roads
