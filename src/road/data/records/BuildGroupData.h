#pragma once
#include "road/data/records/MotionRecords.h"

namespace lumenar {

/// The motion of a building.
struct BuildComponentInfoData : IDataSerializable {
    int moveType = 0;    ///< MoveType
    int rotateType = 0;  ///< RotateType
    Vec3 target;
    float speed = 0;
    float acceration = 0;
    float activeDis = 0;
    std::optional<ObstacleAnimClipData> animClip;

    void Serialize(DataSerializer& serializer) override;
};
struct BuildComponentFactory : DefaultDataSerializableFactory<BuildComponentInfoData> {};

/// One building, by the name of its template.
struct BuildInfoData : IDataSerializable {
    StoredText buildName;
    Vec3 localPosition;
    Vec3 localRotation;  ///< Euler degrees
    Vec3 localScale;
    std::optional<BuildComponentInfoData> buildCompInfo;

    void Serialize(DataSerializer& serializer) override;
};
struct BuildInfoFactory : DefaultDataSerializableFactory<BuildInfoData> {};

/// A solid box on the "Ground" layer.
struct BoxColliderData : IDataSerializable {
    StoredText name;
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    Vec3 colliderCenter;
    Vec3 colliderSize;

    void Serialize(DataSerializer& serializer) override;
};
struct BoxColliderFactory : DefaultDataSerializableFactory<BoxColliderData> {};

/// A zone that kills the hero, and where he is revived.
struct DeadTriggerData : IDataSerializable {
    StoredText name;
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    Vec3 colliderCenter;
    Vec3 colliderSize;
    Vec3 resurrectPosition;  ///< relative to the zone

    void Serialize(DataSerializer& serializer) override;
};
struct DeadTriggerFactory : DefaultDataSerializableFactory<DeadTriggerData> {};

/// A box that swipes for the player.
struct RoadChangeData : IDataSerializable {
    int swipeDir = 0;  ///< SwipeDir
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    Vec3 colliderCenter;
    Vec3 colliderSize;

    void Serialize(DataSerializer& serializer) override;
};
struct RoadChangeFactory : DefaultDataSerializableFactory<RoadChangeData> {};

/// A box that puts the hero on a guide path.
struct RoadSplineData : IDataSerializable {
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    Vec3 colliderCenter;
    Vec3 colliderSize;
    StoredArray<Vec3> splineNodesPos;
    StoredArray<Quat> splineNodesRot;
    float speed = 0;
    int trackId = 0;

    void Serialize(DataSerializer& serializer) override;
};
struct RoadSplineFactory : DefaultDataSerializableFactory<RoadSplineData> {};

/// A push zone. Plans carry it, but the run does not read it.
struct FishPushData : IDataSerializable {
    int type = 0;
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    Vec3 colliderCenter;
    Vec3 colliderSize;

    void Serialize(DataSerializer& serializer) override;
};
struct FishPushFactory : DefaultDataSerializableFactory<FishPushData> {};

/// A build plan: the scenery and the fixed geometry of a segment.
struct BuildGroupData : IDataSerializable {
    float ShowDistance = 0;
    StoredArray<BuildInfoData> buildList;
    StoredArray<DeadTriggerData> deadZone;
    StoredArray<BoxColliderData> boxCollider;
    StoredArray<RoadChangeData> roadChange;
    StoredArray<RoadSplineData> roadSpline;
    StoredArray<FishPushData> fishPush;

    void Serialize(DataSerializer& serializer) override;
};
struct BuildGroupFactory : DefaultDataSerializableFactory<BuildGroupData> {};

}  // namespace lumenar
