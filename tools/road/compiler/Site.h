#pragma once
#include "road/compiler/Course.h"
#include "road/compiler/Pool.h"

namespace lumenar::roads {

/// Where a statement puts its object.
struct Placement {
    Spot spot;
    Pose pose;  ///< in the piece's space
    Vec3 scale = Vec3::One();
};

/// What the plans of a segment are built on.
struct Site {
    /// Monsters look at the oncoming hero.
    static constexpr float kFacingHero = 180;

    const Road& road;
    const Pool& pool;
    /// The highest obstacle plan that a step shows; the segment must have that many.
    int plansNeeded = 0;

    /// Takes the spot, `turn`, `pitch`, `roll` and `scale` of something that lies on the road.
    Placement Place(Command& command, float defaultTurn = 0) const;
    /// The same for something that may lie beyond the road's ends, and that stays upright on a slope.
    Placement PlaceUpright(Command& command, float defaultTurn = 0) const;
    /// The pose at a spot, without pitch or roll.
    Pose Upright(Spot spot) const;
    /// The point (side, lift, ahead) from a placed object, following the road, in the object's own axes.
    Vec3 Offset(const Placement& from, Vec3 offset) const;
};

/// Stores a placement in any record with the usual three fields.
template <class Record>
void Store(const Placement& placement, Record& record, const Pose& parent = {}) {
    const Pose local = parent.ToLocal(placement.pose);
    record.localPosition = local.position;
    record.localRotation = local.rotation;
    record.localScale = placement.scale;
}

}  // namespace lumenar::roads
