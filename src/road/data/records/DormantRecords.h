/*
 * Holds plain data for cameras, road modes, stories, tutorials, enemies, bosses and bystanders
 * placed on the road. Each record derives from IDataSerializable, overrides Serialize and is
 * paired with a factory built on DefaultDataSerializableFactory. Larger records own smaller ones
 * by value: a boss has rounds and a round has drops, so the element types are declared first. The
 * member initialisers fix the state of a record built in code before anything fills it. Enemies
 * and their containers are tied by a shared number, not by a pointer.
 */
#pragma once
#include "road/data/records/LevelRecord.h"

namespace lumenar {

// Plans carry these records and write them back unchanged, but nothing in the run reads them.

enum class BossDataDropItemObsType { 障碍物, 收集物 };
// No values are written out, so the first name is 0 and the second is 1. A name inserted before
// the end would shift the numbers after it.
enum class PlebRunState { 正常行走, 逆向行走 };
// The numbers are explicit and leave gaps. An entry added without a number takes its predecessor's
// plus one: after 抽奖券 = 57 it would be 58, but after 金币 = 39 it would be 40 and coincide with 钻石.
// Zero names no entry here.
enum class PlebDataPickupType { 积分 = 36, 金币 = 39, 钻石 = 40, 碎片 = 44, 卡片 = 52, 宝箱 = 53, 抽奖券 = 57 };

/// A sphere that changes the camera.
struct CameraParameterRecorderData : IDataSerializable {
    StoredText name;
    Vec3 localPosition;
    // Starts at kUnsetRotation rather than at Quat's own default, as the other Quat rotations in
    // these records do. Code that builds a record and wants a particular rotation has to assign
    // it.
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    int type = 0;
    float distance = 0;
    float height = 0;
    float shiftAngle = 0;
    float distanceDamping = 0;
    float heightDamping = 0;
    float shiftDamping = 0;
    bool isFollowTarget = false;
    bool isLerpDamping = false;
    float lerpDamping = 0;
    bool isAutoReset = false;
    float duration = 0;
    bool isAutoRotate = false;
    bool restorePreParam = false;
    Vec3 colliderCenter;
    // Starts at 0, so a record built in code describes a sphere without extent until a radius is
    // set.
    float colliderRadius = 0;
    float fileOfView = 0;
    float farClipPlane = 0;
    Vec3 targetPos;
    Vec3 targetRot;  ///< Euler degrees
    float targetPosDamping = 0;
    float targetRotDamping = 0;
    float fieldOfViewDamping = 0;
    float farDamping = 0;
    bool restoreDemping = false;

    void Serialize(DataSerializer& serializer) override;
};
struct CameraParameterRecorderFactory : DefaultDataSerializableFactory<CameraParameterRecorderData> {};

/// A box that switches the road mode.
struct SwitchRoadModeData : IDataSerializable {
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    Vec3 center;
    Vec3 size;
    int roadType = 0;

    void Serialize(DataSerializer& serializer) override;
};
struct SwicthRoadModeFactory : DefaultDataSerializableFactory<SwitchRoadModeData> {};

/// A box that shows a story.
struct StoryControlData : IDataSerializable {
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    Vec3 center;
    Vec3 size;
    int storyID = 0;

    void Serialize(DataSerializer& serializer) override;
};
struct StoryControlFactory : DefaultDataSerializableFactory<StoryControlData> {};

/// A sphere that shows a tutorial.
struct TutorialShowData : IDataSerializable {
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    float radius = 0;
    Vec3 center;
    int type = 0;

    void Serialize(DataSerializer& serializer) override;
};
struct TutorialShowFactory : DefaultDataSerializableFactory<TutorialShowData> {};

/// One weighted choice of attack.
struct BossAttackRandomData : IDataSerializable {
    int id = 0;
    // A plain int that starts at 0. The record sets no upper limit and does not relate it to the
    // other entries of its list.
    int probability = 0;

    void Serialize(DataSerializer& serializer) override;
};
struct BossAttackRandomFactory : DefaultDataSerializableFactory<BossAttackRandomData> {};

/// One reward for defeating a boss.
struct BossRewardData : IDataSerializable {
    int itemID = 0;
    int count = 0;

    void Serialize(DataSerializer& serializer) override;
};
struct BossRewardFactory : DefaultDataSerializableFactory<BossRewardData> {};

/// An enemy that runs along the road.
struct EnemyControlData : IDataSerializable {
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 childLocalPos;
    // The child has a rotation of its own, with its own unset marker, so assigning localRotation
    // does not fill this one.
    Quat childLocalRot = kUnsetRotation;
    int containerID = 0;
    int enemyType = 0;
    int enemyId = 0;
    // Takes StoredArray's default state, as do the three record lists further down. The boss and
    // bystander records mostly give their lists an empty vector instead.
    StoredArray<int> curveIds;
    int level = 0;
    int HP = 0;
    float distance = 0;
    float enterSpeed = 0;
    float runSpeed = 0;
    int trackType = 0;
    float height = 0;
    float shiftTarget = 0;
    float trackLength = 0;
    int curIndex = 0;
    float deltaDistance = 0;
    float track2Length = 0;
    int track2Index = 0;
    float track2DeltaDistance = 0;
    float shiftOffset = 0;
    float distaceOffset = 0;
    int dirType = 0;
    StoredArray<BossAttackRandomData> bossAttackRandom;
    StoredArray<BossAttackRandomData> bossAngryRandom;
    int npcPassType = 0;
    // Starts true while the numeric fields around it start at zero, so a record built in code has
    // this switched on unless it is cleared.
    bool lookPlayer = true;
    float keepDuration = 0;
    float keepDistance = 0;
    float keepSpeed = 0;
    StoredArray<BossRewardData> bossReward;

    void Serialize(DataSerializer& serializer) override;
};
struct EnemyControlFactory : DefaultDataSerializableFactory<EnemyControlData> {};

/// Carries the enemies that name its id.
struct EnemyContainerData : IDataSerializable {
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    // Compared by value with containerID in EnemyControlData. Both start at 0, so untouched
    // records on the two sides already carry equal numbers.
    int containerID = 0;
    float activeDistance = 0;
    float keepDuration = 0;
    float keepDistance = 0;
    float keepSpeed = 0;

    void Serialize(DataSerializer& serializer) override;
};
struct EnemyContainerFactory : DefaultDataSerializableFactory<EnemyContainerData> {};

/// One thing that a boss drops.
struct BossDataDropItemVO : IDataSerializable {
    float time = 1;
    // The first enumerator, with the value 0. The road and hideRandom fields also start at 0,
    // while time and obsId start at 1.
    BossDataDropItemObsType obsType = BossDataDropItemObsType::障碍物;
    int obsId = 1;
    int road = 0;
    int hideRandom = 0;

    void Serialize(DataSerializer& serializer) override;
    // Plain assignment is enough here, because the record has no run-time references that the
    // receiver would have to keep.
    void SetData(const BossDataDropItemVO& other) { *this = other; }
};
struct BossDataDropItemVOFactory : DefaultDataSerializableFactory<BossDataDropItemVO> {};

/// The drops that start below a given health.
struct BossDataDropVO : IDataSerializable {
    float lifeMin = 0;
    int roundInd = 1;
    // Building a std::vector of BossDataDropItemVO needs that type to be complete, so its
    // declaration must stay above this one.
    StoredArray<BossDataDropItemVO> itemList = std::vector<BossDataDropItemVO>();

    void Serialize(DataSerializer& serializer) override;
    void SetData(const BossDataDropVO& other) { *this = other; }
};
struct BossDataDropVOFactory : DefaultDataSerializableFactory<BossDataDropVO> {};

/// A boss with its rounds of drops.
struct BossData : IDataSerializable {
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    int bossId = 1;
    float life = 100;
    // Starts equal to playerDistance, but the two are independent: changing one to 40 leaves the
    // other at 32.
    float activeDistance = 32;
    float playerDistance = 32;
    StoredArray<BossDataDropVO> itemList = std::vector<BossDataDropVO>();

    void Serialize(DataSerializer& serializer) override;
    // Replaces the whole record, itemList included, and does not append. A boss with 3 rounds that
    // is given the data of one with 1 round ends with 1.
    void SetData(const BossData& other) { *this = other; }
};
struct BossDataFactory : DefaultDataSerializableFactory<BossData> {};

/// A pickup that a bystander carries.
struct PlebDataPickupVO : IDataSerializable {
    // Named explicitly because a zeroed value would be 0, which is none of the enumerators.
    PlebDataPickupType type = PlebDataPickupType::积分;
    int num = 0;

    void Serialize(DataSerializer& serializer) override;
    void SetData(const PlebDataPickupVO& other) { *this = other; }
};
struct PlebDataPickupVOFactory : DefaultDataSerializableFactory<PlebDataPickupVO> {};

/// A walking bystander.
struct PlebData : IDataSerializable {
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    int plebId = 1;
    PlebRunState runState = PlebRunState::正常行走;
    bool isHitNpc = false;
    bool isHitPlayer = false;
    float hitDistance = 10;
    bool isOut = false;
    bool isIn = false;
    bool isChangeSpeed = false;
    float speedScale = 1;
    bool isPlayAnim = false;
    StoredText animName = "";
    bool isSpline = false;
    StoredArray<Vec3> points = std::vector<Vec3>();
    float splineTime = 2;
    bool isDropProp = false;
    // Left in StoredArray's default state, unlike points, selfSpawnDataList and hitSpawnIdList,
    // which start from an empty vector. Code that examines these lists should not assume that they
    // begin in the same state.
    StoredArray<int> dropPropId;
    float dropPropDelayTime = 0;
    float dropPropGapTime = 0;
    // A float, although num in PlebDataPickupVO is an int. Code that needs a whole number of drops
    // has to convert it and decide what a fraction means.
    float dropPropCountTotal = 0;
    bool isSelfProp = false;
    StoredArray<PlebDataPickupVO> selfSpawnDataList = std::vector<PlebDataPickupVO>();
    int selfSpawnId = 1;
    bool isHitSpawn = false;
    StoredArray<int> hitSpawnIdList = std::vector<int>();

    void Serialize(DataSerializer& serializer) override;
    // Overwrites the options together with the flags that go with them, so no setting of the
    // receiver survives.
    void SetData(const PlebData& other) { *this = other; }
};
struct PlebDataFactory : DefaultDataSerializableFactory<PlebData> {};

}  // namespace lumenar
