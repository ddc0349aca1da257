/*
 * Carries a level-script trigger between three forms: the live `ObstacleTrigger`, the run's
 * `ObstacleTriggerInfo`, and the stored `ObstacleTriggerInfoData`. Saving starts at
 * `CreateObstacleTriggerFieldInfo`, which sorts the queues and reads the live trigger through
 * `GetData`; `TransObstacleTriggerData` then turns that info into the stored record. Loading goes
 * the other way through `TransObstacleTrigger`, which ends at an info and does not touch a live
 * trigger. The `use` flags steer both directions: the details of a companion are carried when its
 * flag is set, and otherwise the target keeps what it had.
 */
#include "game/obstacles/triggers/ObstacleTriggerInfo.h"

#include "game/hero/skills/ChangeShootAttri.h"
#include "game/monsters/bullets/Bullet.h"
#include "game/obstacles/plans/ObstacleContainer.h"
#include "game/obstacles/plans/ObstacleGroupTransition.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "game/obstacles/triggers/ObstacleTrigger.h"
#include "game/obstacles/triggers/SimpleCreateMonster.h"
#include "game/run/streaming/RoadChooser.h"
#include "systems/roles/BulletProperties.h"

namespace lumenar {

namespace {

// A stored record and the run's name most fields alike, so each Copy function serves both directions.

template <class To, class From>
void CopyOptions(To& to, const From& from) {
    // `GetData` also passes a live trigger as the source, so a field belongs here if the trigger,
    // the info and the stored record all name it alike.
    to.ObstacleID = from.ObstacleID;
    to.useTankAfterAll = from.useTankAfterAll;
    to.wakeMonsterTime = from.wakeMonsterTime;
    to.useFireAfterAll = from.useFireAfterAll;
    to.DontShowFinishCG = from.DontShowFinishCG;
}

// Both sides must hold `shootType` in types that convert by plain assignment. A live shoot change
// keeps an enum there, so it goes through `RecordShootChange` instead.
template <class To, class From>
void CopyShootChange(To& to, const From& from) {
    to.BulletID = from.BulletID;
    to.changeShootType = from.changeShootType;
    to.shootType = from.shootType;
    to.useTempBullet = from.useTempBullet;
    CopyBulletValues(to, from);
}

// Kept apart from `CopyFork` because `RecordFork` calls it with a live `RoadChooser`, which has
// these three flags but holds its points as nodes, not as names and positions.
template <class To, class From>
void CopyForkWays(To& to, const From& from) {
    to.useCurRoad = from.useCurRoad;
    to.useLeftRoad = from.useLeftRoad;
    to.useRightRoad = from.useRightRoad;
}

template <class To, class From>
void CopyFork(To& to, const From& from) {
    to.RC_EndLocalPos = from.RC_EndLocalPos;
    to.RC_LeftLocalPos = from.RC_LeftLocalPos;
    to.RC_RightLocalPos = from.RC_RightLocalPos;
    to.RC_LeftLocalRot = from.RC_LeftLocalRot;
    to.RC_RightLocalRot = from.RC_RightLocalRot;
    to.RC_EndName = from.RC_EndName;
    to.RC_LeftName = from.RC_LeftName;
    to.RC_RightName = from.RC_RightName;
    CopyForkWays(to, from);
}

// The flags are copied whatever they say, since the reader of the result needs them to know which
// details count. Queues, move paths and the lists of companions are left to the two callers,
// because most of them need a conversion for each element.
template <class To, class From>
void CopyTrigger(To& to, const From& from) {
    to.containerId = from.containerId;
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    to.useSimpleMonsterGenerator = from.useSimpleMonsterGenerator;
    to.useChangeCameraAttri = from.useChangeCameraAttri;
    to.useChangeShootAttri = from.useChangeShootAttri;
    to.useMonsterGeneratorManager = from.useMonsterGeneratorManager;
    to.useRoadChooser = from.useRoadChooser;
    to.camPathNames = from.camPathNames;
    CopyOptions(to, from);
    if (from.useRoadChooser) CopyFork(to, from);
    if (from.useChangeShootAttri) CopyShootChange(to, from);
    if (from.useMonsterGeneratorManager) to.finishDelyTime = from.finishDelyTime;
}

// A field added to a step must be added here to survive a save and a load. The three ids that the
// two types spell differently are handled by `LoadStep` and `StoreStep`.
template <class To, class From>
void CopyStep(To& to, const From& from) {
    to.cameraName = from.cameraName;
    to.startTime = from.startTime;
    to.aniparam = from.aniparam;
    to.aniSecondParam = from.aniSecondParam;
    to.ID = from.ID;
    to.aniname = from.aniname;
    to.TargetIDs = from.TargetIDs;
    to.TargetNum = from.TargetNum;
    to.fixPlayerSpeed = from.fixPlayerSpeed;
    to.timeScale = from.timeScale;
    to.timeScaleTime = from.timeScaleTime;
    to.obstacleID = from.obstacleID;
    to.durationTime = from.durationTime;
    to.shakeIntensity = from.shakeIntensity;
    to.shakeTime = from.shakeTime;
    to.color = from.color;
    to.tutorialTextString = from.tutorialTextString;
    to.tutorialShowTime = from.tutorialShowTime;
    // Casting to the target's own field type lets one line serve both directions, from number to
    // enum and back.
    to.executeType = static_cast<decltype(to.executeType)>(from.executeType);
    to.aniType = static_cast<decltype(to.aniType)>(from.aniType);
    to.gesture = static_cast<decltype(to.gesture)>(from.gesture);
    to.shootTutorialStep = static_cast<decltype(to.shootTutorialStep)>(from.shootTutorialStep);
}

// Keeps the order and gives one result for each record, so indexes into the list stay valid; an
// empty list gives an empty list. The element type follows from the converter: with `LoadStep` the
// result is a vector of `ExecuteConfig`.
template <class From, class Convert>
auto ConvertEach(const std::vector<From>& records, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const From&>> converted;
    for (const From& record : records) converted.push_back(convert(record));
    return converted;
}

// Starts from a default `To`, so a field that is missing from this list silently falls back to its
// default in both directions.
template <class To, class From>
To ConvertCameraChange(const From& from) {
    To to;
    to.ConfigId = from.ConfigId;
    to.distance = from.distance;
    to.height = from.height;
    to.shiftAngle = from.shiftAngle;
    to.XShiftAngle = from.XShiftAngle;
    to.lookHeight = from.lookHeight;
    to.followTargetFix_Z = from.followTargetFix_Z;
    to.fieldOfView = from.fieldOfView;
    to.farClipPlane = from.farClipPlane;
    to.useOrthographic = from.useOrthographic;
    to.size = from.size;
    to.aniSpeed = from.aniSpeed;
    to.fixPlayerModelScale = from.fixPlayerModelScale;
    to.targetPos = from.targetPos;
    to.targetRot = from.targetRot;
    to.targetPosDamping = from.targetPosDamping;
    to.targetRotDamping = from.targetRotDamping;
    to.fieldOfViewDamping = from.fieldOfViewDamping;
    to.farDamping = from.farDamping;
    to.distanceDamping = from.distanceDamping;
    to.heightDamping = from.heightDamping;
    to.shiftDamping = from.shiftDamping;
    to.isFollowTarget = from.isFollowTarget;
    to.isAutoRotate = from.isAutoRotate;
    to.configName = from.configName;
    return to;
}

template <class To, class From>
To ConvertGenerator(const From& from) {
    To to;
    to.createPointName = from.createPointName;
    to.MonsterID = from.MonsterID;
    CopyGeneratorSettings(to, from);
    to.showEffectID = from.showEffectID;
    to.showEffectSize = from.showEffectSize;
    return to;
}

// `ToGenerator` is read from the target's own list, so the nested generators are converted in the
// same direction as the wave that holds them.
template <class To, class From>
To ConvertWave(const From& from) {
    To to;
    to.interval = from.interval;
    to.changeCamera = from.changeCamera;
    to.changeCameraId = from.changeCameraId;
    to.changeToMech = from.changeToMech;
    to.mechId = from.mechId;
    to.useFirstView = from.useFirstView;
    to.isBossFight = from.isBossFight;
    using ToGenerator = typename decltype(to.generators)::value_type;
    to.generators = ConvertEach(from.generators, [](const auto& each) { return ConvertGenerator<ToGenerator>(each); });
    return to;
}

ExecuteConfig LoadStep(const ExecuteConfigInfoData& stored) {
    ExecuteConfig step;
    CopyStep(step, stored);
    step.ExecuteId = stored.ExecuteID;
    step.waveId = stored.WaveID;
    step.pathId = stored.pathID;
    return step;
}

ExecuteConfigInfoData StoreStep(const ExecuteConfig& step) {
    ExecuteConfigInfoData stored;
    CopyStep(stored, step);
    stored.ExecuteID = step.ExecuteId;
    stored.WaveID = step.waveId;
    stored.pathID = step.pathId;
    return stored;
}

// The result is never null: an empty stored list becomes a queue without steps.
ExecuteQueue LoadQueue(const std::vector<ExecuteConfigInfoData>& stored) {
    return std::make_shared<std::vector<ExecuteConfig>>(ConvertEach(stored, LoadStep));
}

// A null queue and an empty one are stored alike, as an empty list. A trigger that had no queue
// can therefore come back with an empty one.
std::vector<ExecuteConfigInfoData> StoreQueue(const ExecuteQueue& queue) {
    return queue ? ConvertEach(*queue, StoreStep) : std::vector<ExecuteConfigInfoData>();
}

// A trigger's paths never wait to be activated.

BaseMovePathInfo LoadPath(const BaseMovePathInfoData& stored) {
    BaseMovePathInfo path = BaseMovePathInfo::FromStored(stored);
    // Overrides whatever activation the record holds; `StorePath` does the same on the way out, so
    // the value survives in neither direction.
    path.activeType = ActiveType::无;
    return path;
}

BaseMovePathInfoData StorePath(const BaseMovePathInfo& path) {
    BaseMovePathInfoData stored = path.ToStored();
    stored.ActiveType = static_cast<int>(ActiveType::无);
    return stored;
}

// A missing point leaves both outputs untouched. In a fresh info that means an empty name and the
// default position.
void RecordPoint(Ref<Node> point, std::string& name, Vec3& position) {
    if (!point) return;
    name = point->Name();
    position = point->LocalPosition();
}

// The branch starts are recorded with their rotation, the end of the current road with its name
// and position alone.
void RecordFork(ObstacleTriggerInfo& info, const RoadChooser& fork) {
    CopyForkWays(info, fork);
    RecordPoint(fork.curRoadEndTrans, info.RC_EndName, info.RC_EndLocalPos);
    RecordPoint(fork.LeftRoadStartTrans, info.RC_LeftName, info.RC_LeftLocalPos);
    RecordPoint(fork.RightRoadStartTrans, info.RC_RightName, info.RC_RightLocalPos);
    if (fork.LeftRoadStartTrans) info.RC_LeftLocalRot = fork.LeftRoadStartTrans->LocalEuler();
    if (fork.RightRoadStartTrans) info.RC_RightLocalRot = fork.RightRoadStartTrans->LocalEuler();
}

void RecordShootChange(ObstacleTriggerInfo& info, const ChangeShootAttri& change) {
    info.useTempBullet = change.useTempBullet;
    info.changeShootType = change.changeShootType;
    info.shootType = static_cast<int>(change.shootType);
    // The bullet's id and values mean something for a temporary bullet alone, so without one they
    // keep the info's defaults.
    if (!change.useTempBullet) return;
    if (const auto bullet = change.bulletPrefab ? change.bulletPrefab->Get<Bullet>() : nullptr) {
        info.BulletID = bullet->BulletID;
    }
    // Independent of the template above: the values are recorded even if the template is missing
    // or has no `Bullet`, in which case `BulletID` stays as it was.
    if (change.rbpcfg) CopyBulletValues(info, *change.rbpcfg);
}

}  // namespace

// Expects a fresh `info`. The branches that are skipped clear nothing, so details from an earlier
// use would remain in it.
void ObstacleGroupTransition::TransObstacleTrigger(ObstacleTriggerInfo& info, const ObstacleTriggerInfoData& data) {
    CopyTrigger(info, data);
    info.executeQuene = LoadQueue(data.ecfgs);
    info.afterDefenseExecuteQuene = LoadQueue(data.afterDefenseEcfgs);
    // A record without this list leaves the queue as it is, which is null in a fresh info. The
    // other two queues are replaced in every case.
    if (!data.afterWaveDefenseEcfgs.IsAbsent())
        info.afterWaveDefenseExecuteQuene = LoadQueue(data.afterWaveDefenseEcfgs);
    info.movePathInfos = ConvertEach(data.movePathInfoDatas, LoadPath);

    // Needs no conversion, as the info's type for a simple generator is an alias of the stored
    // one.
    if (data.useSimpleMonsterGenerator) info.smgInfos = data.smgInfoDatas;
    if (data.useChangeCameraAttri) {
        // Both types are spelled out because a function template handed over as a converter gives
        // the compiler nothing to deduce them from.
        info.changeCameraAttris =
            ConvertEach(data.changeCameraData, ConvertCameraChange<ChangeCameraAttriInfo, ChangeCameraAttriInfoData>);
    }
    if (data.useMonsterGeneratorManager) {
        info.mgCfgs = ConvertEach(data.mgCfgs, ConvertWave<MonsterGeneratorConfigInfo, MonsterGeneratorConfigInfoData>);
    }
}

void ObstacleGroupTransition::TransObstacleTriggerData(ObstacleTriggerInfoData& data, const ObstacleTriggerInfo& info) {
    CopyTrigger(data, info);
    data.ecfgs = StoreQueue(info.executeQuene);
    data.afterDefenseEcfgs = StoreQueue(info.afterDefenseExecuteQuene);
    data.afterWaveDefenseEcfgs = StoreQueue(info.afterWaveDefenseExecuteQuene);
    data.movePathInfoDatas = ConvertEach(info.movePathInfos, StorePath);

    if (info.useSimpleMonsterGenerator) data.smgInfoDatas = info.smgInfos;
    if (info.useChangeCameraAttri) {
        data.changeCameraData =
            ConvertEach(info.changeCameraAttris, ConvertCameraChange<ChangeCameraAttriInfoData, ChangeCameraAttriInfo>);
    }
    if (info.useMonsterGeneratorManager) {
        data.mgCfgs = ConvertEach(info.mgCfgs, ConvertWave<MonsterGeneratorConfigInfoData, MonsterGeneratorConfigInfo>);
    }
}

// Sorting must come first, since `GetData` takes the queues in the order it finds them. The
// trigger itself is changed by this, which is why it is not const here.
ObstacleTriggerInfo ObstacleTriggerInfo::CreateObstacleTriggerFieldInfo(ObstacleTrigger& obtrigger) {
    obtrigger.SortExecuteQuene();
    ObstacleTriggerInfo info;
    info.GetData(obtrigger);
    return info;
}

void ObstacleTriggerInfo::GetData(const ObstacleTrigger& obtrigger) {
    const Ref<Node> parent = obtrigger.node->Parent();
    const Ref<ObstacleContainer> container = parent ? parent->Get<ObstacleContainer>() : nullptr;
    // Taken from the container on the parent node, not from the trigger's own `containerId`.
    // Without a parent or a container it is 0.
    containerId = container ? container->containerId : 0;
    RecordLocalPose(*this, *obtrigger.node);
    CopyOptions(*this, obtrigger);

    movePathInfos = obtrigger.GetAllMovePathInfos();
    // A null path still takes a slot, so the names after it keep their index: the paths A, null, C
    // give three names, with C at index 2.
    camPathNames = ConvertEach(obtrigger.cameraShowPathes, [](Ref<Node> path) { return path ? path->Name() : ""; });
    // The info and the trigger share the same step lists from here on; the steps themselves are
    // not copied.
    executeQuene = obtrigger.executeQuene;
    afterDefenseExecuteQuene = obtrigger.afterDefenseExecuteQuene;
    afterWaveDefenseExecuteQuene = obtrigger.afterWavaExecuteQuene;

    // From here on each `use` flag is derived from whether the companion exists, so the flags and
    // the details recorded beside them agree.
    useRoadChooser = static_cast<bool>(obtrigger.roadChooser);
    if (useRoadChooser) RecordFork(*this, *obtrigger.roadChooser);

    useSimpleMonsterGenerator = static_cast<bool>(obtrigger.simpleCreaterMonster);
    // `Serialize` leaves the list alone if the companion has no generators, so the flag can be set
    // while `smgInfos` is empty.
    if (useSimpleMonsterGenerator) obtrigger.simpleCreaterMonster->Serialize(smgInfos);

    // Camera changes are held by value rather than as a companion object, so having at least one
    // stands for having the companion.
    useChangeCameraAttri = !obtrigger.changeCameraAttris.empty();
    changeCameraAttris.assign(obtrigger.changeCameraAttris.begin(), obtrigger.changeCameraAttris.end());

    useChangeShootAttri = static_cast<bool>(obtrigger.changeShootAttir);
    if (useChangeShootAttri) RecordShootChange(*this, *obtrigger.changeShootAttir);

    useMonsterGeneratorManager = static_cast<bool>(obtrigger.monsterGeneratorManager);
    if (useMonsterGeneratorManager) {
        // The delay belongs to the wave manager; without a manager it stays 0 in a fresh info, and
        // `CopyTrigger` does not carry it.
        finishDelyTime = obtrigger.monsterGeneratorManager->finishDelyTime;
        obtrigger.monsterGeneratorManager->Serialize(mgCfgs);
    }
}

}  // namespace lumenar
