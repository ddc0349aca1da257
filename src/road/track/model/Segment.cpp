/*
 * Seeds a segment's generator, gives the base's plan getters something to refer to, and picks the
 * class to make for a stored type.
 */
#include "road/track/model/Segment.h"

#include "road/track/model/SegmentSequence.h"

namespace lumenar {

void Segment::Init(int randomSeed) {
    rnd.Init(randomSeed);
    // Runs after seeding, so an override may already draw from rnd.
    OnInit();
}

const Segment::ObstaclePlans& Segment::GetObstacles() const {
    static const ObstaclePlans absent;
    return absent;
}

const Segment::BuildPlans& Segment::GetBuilds() const {
    static const BuildPlans absent;
    return absent;
}

std::shared_ptr<Segment> SegmentFactory::GetGenerator(SegmentType type) {
    if (type == SegmentType::Sequence) return std::make_shared<SegmentSequence>();
    return std::make_shared<Segment>();
}

}  // namespace lumenar
