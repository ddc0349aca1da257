/*
 * Converts a clip's settings between the form the components use and the stored record, field by
 * field in both directions.
 */
#include "game/obstacles/parts/ObstacleAnimClip.h"

#include "road/data/records/MotionRecords.h"

namespace lumenar {

void ObstacleAnimClip::Describe(Type<ObstacleAnimClip>& type) {
    type.Field("clip", &ObstacleAnimClip::clip)
        .Field("speed", &ObstacleAnimClip::speed)
        .Field("wrapMode", &ObstacleAnimClip::wrapMode);
}

ObstacleAnimClip ObstacleAnimClip::FromStored(const ObstacleAnimClipData& data) {
    // The values are matched by position, so they must keep the order in which the struct declares
    // clip, speed and wrapMode.
    return {data.name, data.speed, data.wrapMode};
}

ObstacleAnimClipData ObstacleAnimClip::ToStored() const {
    ObstacleAnimClipData data;
    data.name = clip;
    data.speed = speed;
    data.wrapMode = wrapMode;
    return data;
}

}  // namespace lumenar
