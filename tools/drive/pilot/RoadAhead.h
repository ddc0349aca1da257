#pragma once
#include <map>
#include <vector>

#include "core/Vocabulary.h"
#include "engine/physics/Collider.h"

namespace lumenar {
class PlayerControl;
}

namespace lumenar::drive {

/// Something on the road, measured along it from the hero and to the right of its middle.
struct Sighting {
    enum class Kind { Wall, JumpOver, RollUnder, Gap, Prize };

    Kind kind = Kind::Wall;
    float worth = 0;  ///< of a prize, in coins
    float ahead = 0, side = 0;
    float halfLength = 0, halfWidth = 0;
    float top = 0;  ///< above the road
    float closingSpeed = 0, sideSpeed = 0;
};

/// The pilot's eyes. It knows things by their colliders and by what a contact would do, never by name.
class RoadAhead {
public:
    /// Call it every frame: speeds come from what moved since the last look.
    std::vector<Sighting> Look(PlayerControl& hero, float seconds);

private:
    struct Place {
        float along = 0, side = 0, lift = 0;
        Vec3 forward, right;
    };

    void TraceLine(PlayerControl& hero, float reach);
    Place Locate(Vec3 point) const;
    Vec3 PointAt(float along, float side) const;
    void FindGaps(const PlayerControl& hero, float reach, std::vector<Sighting>& sightings) const;

    std::vector<Vec3> line;  ///< the road's middle, in the direction of travel
    std::map<Ref<engine::Collider>, Vec3> lastCentres;
};

}  // namespace lumenar::drive
