#pragma once
#include "road/data/records/MotionRecords.h"

namespace lumenar {

/// One obstacle of a plan: its template, place, motion, animations, and what a contact does. Seventeen of its keys end
/// in a blank, and stored files depend on that.
struct ObstacleComponentFieldInfoData : IDataSerializable {
    bool isSpawned = false;
    bool isHide = false;
    int containerId = 0;  ///< a container of the same plan; without a match, the plan itself
    int obstacleID = 0;
    float moveSpeed = 0;
    float activeDistance = 0;
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    std::optional<TriggerTargetData> triggerTargetInfo;
    int moveType = 0;        ///< ObstacleMoveType
    int moveActiveType = 0;  ///< ActiveType
    bool needDestroyWhenMoveEnd = false;
    bool isLocal = false;
    int localMoveType = 0;  ///< LocalMoveType
    Vec3 moveStart;
    Vec3 moveEnd;
    Vec3 PointA;
    Vec3 PointB;
    float rotationSmooth = 0;
    bool isLoop = false;
    float loopTime = 0;
    bool AutoClose = true;
    bool useParaCurveMove = false;
    float paraCurveMoveTime = 2;
    float upspeed = 10;  ///< of the parabolic jump
    StoredText paraTargetName;
    Vec3 paraCurveMove_localPosition;
    Quat paraCurveMove_localRotation = kUnsetRotation;
    StoredArray<Vec3> splineNodePos;
    StoredArray<Quat> splineNodeRot;
    StoredArray<float> durations;
    float startSpeed = 0;
    Vec3 bounceTarget;
    Vec3 bounceStart;
    bool isCanShift = false;
    Vec3 newObjPos;
    Vec3 newObjRot;  ///< Euler degrees
    float newObjTime = 1;
    float flyTime = 1;
    float shiftAngle = 0;
    int triggerResult = 0;  ///< TriggerResult
    float upSpeed = 15;
    float flySpeed = 15;
    float delyTime = 0;
    float gravity = 15;
    float accTime = 0.7f;
    StoredArray<Vec3> awardPoses;
    StoredArray<float> awardTimes;
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    int aiType = 0;  ///< AIType
    bool random = false;
    float showRate = 1;  ///< 0 to 1
    float MO_health = 0;
    bool MO_flyToPlayer = false;
    float MO_flySpeed = 0;
    int MO_StayPosID = 0;
    int activeType = 0;  ///< ActiveType
    float showAnimDis = 0;
    float activeAnimDis = 0;
    StoredArray<ObstacleAnimClipData> showAnimClips;
    StoredArray<ObstacleAnimClipData> idleAnimClips;
    StoredArray<ObstacleAnimClipData> activeAnimClips;
    StoredArray<ObstacleAnimClipData> activedAnimClips;
    bool useOwnHideDistance = false;
    float OwnHideDistance = 0;
    bool useOwnShowDistance = false;
    float showDistance = 0;
    int RotType = 0;  ///< RotType
    bool useRealDistance = false;
    StoredArray<ChangePointExMotionData> changePointExMotions;
    StoredArray<float> changePoints;  ///< fractions of the path
    bool useShakeScreen = false;
    float shakeTime = 0;
    float shakeIntensity = 0;
    bool cannotBeHitFly = false;

    void Serialize(DataSerializer& serializer) override;
};
struct ObstacleComponentFieldInfoFactory : DefaultDataSerializableFactory<ObstacleComponentFieldInfoData> {};

/// A moving trigger box that carries the obstacles, pickup groups and triggers which name its id.
struct ObstacleContainerFieldInfoData : IDataSerializable {
    int containerId = 0;
    int type = 0;  ///< ObstacleContainerType
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    bool openDistanceMode = false;
    Vec3 center;
    Vec3 size;
    int activeType = 0;  ///< ActiveType
    float activeDistance = 0;
    float moveSpeed = 0;
    Vec3 moveStart;
    Vec3 moveEnd;
    Vec3 PointB;
    float rotationSmooth = 0;
    bool isLoop = false;
    bool AutoClose = false;
    StoredArray<Vec3> splineNodePos;
    StoredArray<Quat> splineNodeRot;
    int RotType = 0;  ///< RotType
    bool needDestroyWhenMoveEnd = false;

    void Serialize(DataSerializer& serializer) override;
};
struct ObstacleContainerFieldInfoFactory : DefaultDataSerializableFactory<ObstacleContainerFieldInfoData> {};

}  // namespace lumenar
