#pragma once
#include <memory>

#include "core/Vocabulary.h"

namespace lumenar {

struct EnemyTrackInfo;

/// Where something stands on the road's line, and how far beside and above it.
struct RoadPlace {
    std::shared_ptr<EnemyTrackInfo> trackInfo;  ///< null when there is no road
    float shift = 0;                            ///< to the left, seen the way the road runs
    float height = 0;
};

/// The place of `position` over the road that the ray meets, at most `width` beside its line.
RoadPlace ProbeRoad(const engine::Ray& down, Vec3 position, float width);
/// The segment of the path that holds the point; -1 for none.
int FindWaypoint(const std::vector<Ref<Node>>& trackNode, Vec3 pos, float width);

}  // namespace lumenar
