/*
 * Passes the members of the motion records to a DataSerializer one by one, each under a fixed
 * string key. The records hold plain values and no logic, so these keys and the defaults in the
 * header define the stored form. BaseMovePathInfoData nests an array of ChangePointExMotionData. A
 * member without a line in its Serialize does not reach the serializer.
 */
#include "road/data/records/MotionRecords.h"

#include "road/data/DataSerializer.h"

namespace lumenar {

void TriggerTargetData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("localPosition", localPosition);
    serializer.Serialize("localRotation", localRotation);
    serializer.Serialize("localScale", localScale);
    serializer.Serialize("center", center);
    serializer.Serialize("size", size);
}

void ObstacleAnimClipData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("name", name);
    serializer.Serialize("speed", speed);
    serializer.Serialize("wrapMode", wrapMode);
}

void ChangePointExMotionData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("cpexMotionType", cpexMotionType);
    // The string belongs to the stored format: if the member is renamed, the key must still read
    // `waitWime`.
    serializer.Serialize("waitWime", waitWime);
}

void BaseMovePathInfoData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("needDestroyWhenMoveEnd", needDestroyWhenMoveEnd);
    serializer.Serialize("createPointName", createPointName);
    serializer.Serialize("localCreatePos", localCreatePos);
    serializer.Serialize("localCreateRot", localCreateRot);
    serializer.Serialize("MoveType", MoveType);
    serializer.Serialize("ActiveType", ActiveType);
    // `PointA` and `pointA` are two keys that differ only in case, so keys must be compared
    // case-sensitively. Their defaults differ too: `PointA` and `PointB` start at z 2 and -2, four
    // units apart, while `pointA` and `pointB` start equal.
    serializer.Serialize("PointA", PointA);
    serializer.Serialize("PointB", PointB);
    serializer.Serialize("pointA", pointA);
    serializer.Serialize("pointB", pointB);
    serializer.Serialize("Speed", Speed);
    serializer.Serialize("isLoop", isLoop);
    serializer.Serialize("loopTime", loopTime);
    serializer.Serialize("changePoints", changePoints);
    serializer.Serialize("RoationSmooth", RoationSmooth);
    serializer.Serialize("ActiveDistance", ActiveDistance);
    serializer.Serialize("MoveTarget_speed", MoveTarget_speed);
    // Independent of `isLoop`: that flag defaults to true and this one to false.
    serializer.Serialize("LineMove_isLoop", LineMove_isLoop);
    serializer.Serialize("LineMove_AutoClose", LineMove_AutoClose);
    serializer.Serialize("LineMove_speed", LineMove_speed);
    serializer.Serialize("lineNodePos", lineNodePos);
    serializer.Serialize("lineNodeRot", lineNodeRot);
    serializer.Serialize("splineNodePos", splineNodePos);
    serializer.Serialize("splineNodeRot", splineNodeRot);
    serializer.Serialize("isLocal", isLocal);
    serializer.Serialize("useParaCurveMove", useParaCurveMove);
    serializer.Serialize("paraCurveMoveTime", paraCurveMoveTime);
    serializer.Serialize("upspeed", upspeed);
    serializer.Serialize("paraTargetPos", paraTargetPos);
    serializer.Serialize("durations", durations);
    serializer.Serialize("startSpeed", startSpeed);
    serializer.Serialize("RotType", RotType);
    serializer.Serialize("changePointExMotions", changePointExMotions);
}

}  // namespace lumenar
