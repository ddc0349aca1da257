#pragma once
#include "road/data/records/MotionRecords.h"

namespace lumenar {

/// A monster placed on the road.
struct MonsterFieldInfoData : IDataSerializable {
    int monsterID = 0;
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    bool isSpawned = false;
    bool isHide = false;
    float health = 0;
    int attack = 0;
    float showDistance = 0;
    float attackDistance = 0;
    std::optional<BaseMovePathInfoData> idleMoveInfo;
    float showRate = 1;  ///< 0 to 1
    bool isLookPlayer = false;
    float hurtDistance = 1000;
    float towardSpeed = 1;
    float afterMoveEndWaitTime = 0;
    bool HurtStillMove = false;
    bool isCheckRoadDis = false;
    Vec3 dropPosition;
    float dropSpeed = 10;
    float hpScale = 1;
    int flyPosId = 0;
    bool isShowAni = true;
    bool isNeedAwake = false;
    float AwakeDistance = 150;
    float walkAwakeDistance = 10;
    int dropType = 0;  ///< DropType
    int dropItemId = 0;
    int dropItemNum = 0;

    void Serialize(DataSerializer& serializer) override;
};
struct MonsterFieldInfoFactory : DefaultDataSerializableFactory<MonsterFieldInfoData> {};

/// A power-up placed on the road.
struct PropSpawnInfoData : IDataSerializable {
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    int spawnID = 0;
    float duration = 0;
    float colliderRadius = 1;
    float showRate = 1;  ///< 0 to 1

    void Serialize(DataSerializer& serializer) override;
};
struct PropSpawnInfoFactory : DefaultDataSerializableFactory<PropSpawnInfoData> {};

/// A pickup group without `isAutoAbsorb`. No plan holds it in this form.
struct PickupSpawnGroupData1 : IDataSerializable {
    StoredText name;
    int containerId = 0;  ///< a container of the same plan; without a match, the plan itself
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    int spawnGroupType = 0;  ///< SpawnGroupType
    StoredArray<Vec3> position;
    int spawnType = 0;  ///< SpawnType
    int spawnID = 0;
    float fruitRate = 0;  ///< percent
    bool isAllFruit = false;
    int minFruitIndex = 0;  ///< from 1
    int maxFruitIndex = 0;  ///< from 1
    bool isTriggerCreate = false;
    StoredArray<Vec3> splinePointsPos;
    int spawnGroupTriggerType = 0;  ///< SpawnGroupTriggerType
    int spawnGroupShowType = 0;     ///< SpawnGroupShowType
    int spawnGroupEffectType = 0;   ///< SpawnGroupEffectType
    float distance = 0;
    float interval = 0;
    float startSpeed = 0;
    float height = 0;
    float time = 0;
    float shift = 0;
    float forward = 0;
    Vec3 colliderCenter;
    Vec3 colliderSize;

    void Serialize(DataSerializer& serializer) override;
};

/// A group of coins or other collectibles. `position` lists them; the curve they were laid along is only kept.
struct PickupSpawnGroupData : PickupSpawnGroupData1 {
    bool isAutoAbsorb = false;

    void Serialize(DataSerializer& serializer) override;
};
struct PickupSpawnGroupFactory : DefaultDataSerializableFactory<PickupSpawnGroupData> {};

/// A buff prop. Plans carry it, but the run does not read it.
struct BuffPropInfoData : IDataSerializable {
    int type = 0;
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    int spawnID = 0;
    float buffKeepDuration = 0;
    float showRate = 1;  ///< 0 to 1
    Vec3 colliderSize{1, 1, 1};
    bool isShow = true;

    void Serialize(DataSerializer& serializer) override;
};
struct BuffPropInfoFactory : DefaultDataSerializableFactory<BuffPropInfoData> {};

}  // namespace lumenar
