#pragma once
#include "road/data/records/LevelRecord.h"

namespace lumenar {

/// The trigger box that starts an obstacle's motion.
struct TriggerTargetData : IDataSerializable {
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    Vec3 center;
    Vec3 size;

    void Serialize(DataSerializer& serializer) override;
};
struct TriggerTargetFactory : DefaultDataSerializableFactory<TriggerTargetData> {};

/// An animation of an obstacle or building. `wrapMode` is the engine's number here, not a name.
struct ObstacleAnimClipData : IDataSerializable {
    StoredText name;
    float speed = 1;
    int wrapMode = 0;

    void Serialize(DataSerializer& serializer) override;
};
struct ObstacleAnimClipFactory : DefaultDataSerializableFactory<ObstacleAnimClipData> {};

/// What happens at one change point of a path.
struct ChangePointExMotionData : IDataSerializable {
    int cpexMotionType = 0;  ///< CPExMotionType
    float waitWime = 0;      ///< seconds

    void Serialize(DataSerializer& serializer) override;
};
struct ChangePointExMotionDataFactory : DefaultDataSerializableFactory<ChangePointExMotionData> {};

/// A motion with its own placement: a named path below a trigger, or a monster's idle motion.
struct BaseMovePathInfoData : IDataSerializable {
    bool needDestroyWhenMoveEnd = false;
    StoredText createPointName;
    Vec3 localCreatePos;
    Vec3 localCreateRot;  ///< Euler degrees
    int MoveType = 0;     ///< ObstacleMoveType
    int ActiveType = 0;   ///< ActiveType
    Vec3 PointA{0, 0, 2};
    Vec3 PointB{0, 0, -2};
    Vec3 pointA;
    Vec3 pointB;
    float Speed = 3;
    bool isLoop = true;
    float loopTime = 0;
    StoredArray<float> changePoints;  ///< fractions of the path
    float RoationSmooth = 5;
    float ActiveDistance = 50;
    float MoveTarget_speed = 0;
    bool LineMove_isLoop = false;
    bool LineMove_AutoClose = false;
    float LineMove_speed = 3;
    StoredArray<Vec3> lineNodePos;
    StoredArray<Quat> lineNodeRot;
    StoredArray<Vec3> splineNodePos;
    StoredArray<Quat> splineNodeRot;
    bool isLocal = false;
    bool useParaCurveMove = false;
    float paraCurveMoveTime = 2;
    float upspeed = 10;  ///< of the parabolic jump
    Vec3 paraTargetPos;
    StoredArray<float> durations;
    float startSpeed = 0;
    int RotType = 0;  ///< RotType
    StoredArray<ChangePointExMotionData> changePointExMotions;

    void Serialize(DataSerializer& serializer) override;
};
struct BaseMovePathInfoFactory : DefaultDataSerializableFactory<BaseMovePathInfoData> {};

}  // namespace lumenar
