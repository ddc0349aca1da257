/*
 * Declares the records that describe a road trigger, as plain data with defaults and a Serialize
 * each. ObstacleTriggerInfoData is the outermost: it owns arrays of steps, simple generators,
 * camera settings and waves, and each wave owns its generators. An element type must stay declared
 * above the record that holds an array of it, because the member and its initializer name the
 * type. Enum values are kept as ints, and the records do not check ranges or whether fields agree
 * with each other.
 */
#pragma once
#include "road/data/records/MotionRecords.h"

namespace lumenar {

/// One scripted step. `executeType` decides which arguments it reads.
struct ExecuteConfigInfoData : IDataSerializable {
    int ExecuteID = 0;
    int WaveID = 0;
    float startTime = 0;  ///< seconds from the start of the queue
    int executeType = 0;  ///< ExecuteType
    int aniType = 0;      ///< AnimatorEventType
    int aniparam = 0;
    float aniSecondParam = 0;
    int ID = 0;
    StoredText aniname;
    // Text rather than an array, so whoever reads the step has to take the ids out of it.
    StoredText TargetIDs;
    int TargetNum = 0;
    int pathID = 0;
    float fixPlayerSpeed = 0;
    float timeScale = 0;
    float timeScaleTime = 0;
    StoredText cameraName;
    int obstacleID = 0;
    float durationTime = 0;
    float shakeIntensity = 0;
    float shakeTime = 0;
    Color color = Color::Clear();
    StoredText tutorialTextString;
    // The only time in this record that does not start at 0: a step that leaves it alone gets 2,
    // while startTime, timeScaleTime, durationTime and shakeTime get 0.
    float tutorialShowTime = 2;
    int gesture = 0;            ///< Gesture
    int shootTutorialStep = 0;  ///< ShootTutorialStep

    void Serialize(DataSerializer& serializer) override;
};
// Adds nothing to its base; it gives the factory for this record a short name of its own. The
// other factories below follow the same pattern.
struct ExecuteConfigInfoFactory : DefaultDataSerializableFactory<ExecuteConfigInfoData> {};

/// Makes monsters or obstacles at a named path, outside any wave.
struct SimpleMonsterGeneratorInfoData : IDataSerializable {
    StoredText createPointName;
    int MonsterID = 0;
    // Two independent flags, both false at first. The record does not keep them from being both
    // set or both clear, so the data must choose the kind.
    bool isMonster = false;
    bool isObstacle = false;
    int ObstacleID = 0;
    float duration = 2;
    float createTime = 0;
    int maxNum = 0;
    float health = 0;
    int attackforce = 0;
    float speed = 0;
    // Starts at 1, but the field of the same name in MonsterGeneratorInfoData starts at 0. Code
    // that copies defaults between the two kinds of generator must not assume that they match.
    float monsterScale = 1;
    bool isTowardPlayer = true;
    float towardSpeed = 10;
    float afterMoveEndWaitTime = 0;
    bool HurtStillMove = false;
    bool isShowAni = false;
    float attackDistance = 0;
    int dropType = 0;  ///< DropType
    int dropItemId = 0;
    int dropItemNum = 0;

    void Serialize(DataSerializer& serializer) override;
};
struct SimpleMonsterGeneratorInfoFactory : DefaultDataSerializableFactory<SimpleMonsterGeneratorInfoData> {};

/// One generator of a wave.
struct MonsterGeneratorInfoData : IDataSerializable {
    StoredText createPointName;
    int MonsterID = 0;
    float duration = 2;
    float createTime = 0;
    int maxNum = 0;
    // Starts at 0, not at 1 as in the simple generator, so a wave generator that needs another
    // scale has to give it explicitly.
    float monsterScale = 0;
    float health = 0;
    int attackforce = 0;
    float speed = 0;
    float attackDistance = 0;
    int showEffectID = 0;
    float showEffectSize = 0;
    bool isTowardPlayer = true;
    float towardSpeed = 10;
    float afterMoveEndWaitTime = 0;
    bool HurtStillMove = false;
    bool isShowAni = false;
    int dropType = 0;  ///< DropType
    int dropItemId = 0;
    int dropItemNum = 0;

    void Serialize(DataSerializer& serializer) override;
};
struct MonsterGeneratorInfoFactory : DefaultDataSerializableFactory<MonsterGeneratorInfoData> {};

/// One wave of monsters.
struct MonsterGeneratorConfigInfoData : IDataSerializable {
    float interval = 3;
    // The flag is separate from changeCameraId, so id 0 can be told apart from no change at all.
    // changeToMech and mechId form the same kind of pair.
    bool changeCamera = false;
    int changeCameraId = 0;
    bool changeToMech = false;
    int mechId = 0;
    bool useFirstView = false;
    bool isBossFight = false;
    // Begins as an empty array, so a default wave has no generators.
    StoredArray<MonsterGeneratorInfoData> generators = std::vector<MonsterGeneratorInfoData>();

    void Serialize(DataSerializer& serializer) override;
};
struct MonsterGeneratorConfigInfoFactory : DefaultDataSerializableFactory<MonsterGeneratorConfigInfoData> {};

/// New settings for the follow camera.
struct ChangeCameraAttriInfoData : IDataSerializable {
    int ConfigId = 0;
    float distance = 10;
    float height = 5;
    float shiftAngle = 0;
    float XShiftAngle = 0;
    float lookHeight = 0;
    float followTargetFix_Z = 0;
    float fieldOfView = 0;
    float farClipPlane = 0;
    bool useOrthographic = false;
    float size = 0;
    float aniSpeed = 0;
    float fixPlayerModelScale = 1;
    Vec3 targetPos;
    Vec3 targetRot;  ///< Euler degrees
    // The dampings do not share one default: position, field of view, far plane and distance start
    // at 10, rotation and shift at 3, and height at 1. A record that sets only some of them keeps
    // this mixture for the rest.
    float targetPosDamping = 10;
    float targetRotDamping = 3;
    float fieldOfViewDamping = 10;
    float farDamping = 10;
    float distanceDamping = 10;
    float heightDamping = 1;
    float shiftDamping = 3;
    bool isFollowTarget = true;
    bool isAutoRotate = true;
    // The default reads "camera parameters".
    StoredText configName = "相机参数";

    void Serialize(DataSerializer& serializer) override;
};
struct ChangeCameraAttriInfoFactory : DefaultDataSerializableFactory<ChangeCameraAttriInfoData> {};

/// A box on the road that plays a queue of steps when the hero enters. Its generators, waves, camera changes, shooting
/// change and fork count only when their `use` flag is set.
struct ObstacleTriggerInfoData : IDataSerializable {
    StoredArray<BaseMovePathInfoData> movePathInfoDatas = std::vector<BaseMovePathInfoData>();
    StoredArray<std::string> camPathNames = std::vector<std::string>();
    Vec3 localPosition;
    Quat localRotation = kUnsetRotation;
    Vec3 localScale;
    int ObstacleID = 0;
    StoredArray<SimpleMonsterGeneratorInfoData> smgInfoDatas = std::vector<SimpleMonsterGeneratorInfoData>();
    StoredArray<ChangeCameraAttriInfoData> changeCameraData = std::vector<ChangeCameraAttriInfoData>();
    // This flag and the other `use` flags of the trigger start false, so a default trigger makes
    // no monsters, changes neither camera nor shooting, and offers no fork, even if the matching
    // arrays and values are filled.
    bool useSimpleMonsterGenerator = false;
    bool useChangeCameraAttri = false;
    bool useChangeShootAttri = false;
    bool changeShootType = false;
    int shootType = 0;  ///< BulletEmitterType
    // Since numbering starts from 1, the default 0 names no bullet. An index into a list that
    // counts from 0 is one less: 1 stands for the first entry.
    int BulletID = 0;   ///< from 1, among the pool's bullets
    bool useTempBullet = false;
    float bulletBombDamage = 0;
    float bulletBombRange = 0;
    float bulletDamage = 0;
    int bulletNumber = 0;
    // One text for a whole list: "-10,0,10" would hold three angles. It is not tied to
    // bulletNumber here.
    StoredText bulletOffsets;  ///< angles, with commas
    float cdTime = 0;
    float minCdTime = 0;
    float countChance = 0;
    float countDamage = 0;
    float critChance = 0;
    float moveSpeed = 0;
    float passChance = 0;
    float shootRate = 0;
    float slowPercent = 0;  ///< percent
    float slowTime = 0;
    float stunChance = 0;
    int containerId = 0;  ///< a container of the same plan; without a match, the plan itself
    bool useMonsterGeneratorManager = false;
    StoredArray<MonsterGeneratorConfigInfoData> mgCfgs = std::vector<MonsterGeneratorConfigInfoData>();  ///< the waves
    StoredArray<ExecuteConfigInfoData> ecfgs = std::vector<ExecuteConfigInfoData>();  ///< the steps run on entering
    StoredArray<ExecuteConfigInfoData> afterDefenseEcfgs = std::vector<ExecuteConfigInfoData>();
    StoredArray<ExecuteConfigInfoData> afterWaveDefenseEcfgs = std::vector<ExecuteConfigInfoData>();
    bool useRoadChooser = false;
    Vec3 RC_EndLocalPos;
    Vec3 RC_LeftLocalPos;
    Vec3 RC_RightLocalPos;
    Vec3 RC_LeftLocalRot;   ///< Euler degrees
    Vec3 RC_RightLocalRot;  ///< Euler degrees
    StoredText RC_EndName;
    StoredText RC_LeftName;
    StoredText RC_RightName;
    bool useCurRoad = false;
    bool useLeftRoad = false;
    bool useRightRoad = false;
    bool useTankAfterAll = false;
    bool useFireAfterAll = false;
    float wakeMonsterTime = 0;
    float finishDelyTime = 0;
    bool DontShowFinishCG = false;

    void Serialize(DataSerializer& serializer) override;
};
struct ObstacleTriggerInfoFactory : DefaultDataSerializableFactory<ObstacleTriggerInfoData> {};

}  // namespace lumenar
