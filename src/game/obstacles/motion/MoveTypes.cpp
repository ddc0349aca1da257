/*
 * Converts the motions at change points between their stored form and the one used in play,
 * keeping their order, since a motion belongs to the change point of the same index.
 */
#include "game/obstacles/motion/MoveTypes.h"

#include "road/data/records/MotionRecords.h"

namespace lumenar {

void ChangePointExMotion::Describe(Type<ChangePointExMotion>& type) {
    type.Field("cpexMotionType", &ChangePointExMotion::cpexMotionType)
        .Field("waitWime", &ChangePointExMotion::waitWime);
}

std::vector<ChangePointExMotion> ChangePointExMotion::FromStored(const std::vector<ChangePointExMotionData>& stored) {
    std::vector<ChangePointExMotion> motions;
    // The kind is stored as a plain number, so reordering the values of CPExMotionType would
    // change what existing records mean.
    for (const auto& data : stored) motions.push_back({static_cast<CPExMotionType>(data.cpexMotionType), data.waitWime});
    return motions;
}

std::vector<ChangePointExMotionData> ChangePointExMotion::ToStored(const std::vector<ChangePointExMotion>& motions) {
    std::vector<ChangePointExMotionData> stored;
    for (const ChangePointExMotion& motion : motions) {
        ChangePointExMotionData& data = stored.emplace_back();
        data.cpexMotionType = static_cast<int>(motion.cpexMotionType);
        data.waitWime = motion.waitWime;
    }
    return stored;
}

}  // namespace lumenar
