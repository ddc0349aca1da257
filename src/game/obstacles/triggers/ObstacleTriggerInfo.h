#pragma once
#include "game/hero/camera/CameraParam.h"
#include "game/monsters/waves/MonsterGeneratorManager.h"
#include "game/obstacles/motion/BaseMovePathInfo.h"
#include "game/obstacles/triggers/ExecuteConfig.h"
#include "game/obstacles/triggers/SimpleMonsterGeneratorInfo.h"

namespace lumenar {

class ObstacleTrigger;

/// A plan's record of one level-script trigger, from which it places a new trigger each time it is shown. The fields
/// of a companion count only when its `use` flag is set.
struct ObstacleTriggerInfo {
    /// Sorts the trigger's queues, and records it.
    static ObstacleTriggerInfo CreateObstacleTriggerFieldInfo(ObstacleTrigger& obtrigger);
    void GetData(const ObstacleTrigger& obtrigger);

    int containerId = 0;
    int ObstacleID = 0;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale;

    bool useSimpleMonsterGenerator = false;
    bool useChangeCameraAttri = false;
    bool useChangeShootAttri = false;
    bool useMonsterGeneratorManager = false;
    bool useRoadChooser = false;
    std::vector<SimpleMonsterGeneratorInfo> smgInfos;
    std::vector<ChangeCameraAttriInfo> changeCameraAttris;

    // The shoot change and its temporary bullet.
    bool changeShootType = false;
    int shootType = 0;
    int BulletID = 0;  ///< from 1, among the pool's bullets
    bool useTempBullet = false;
    float bulletBombDamage = 0, bulletBombRange = 0, bulletDamage = 0;
    int bulletNumber = 0;
    std::string bulletOffsets;  ///< angles, with commas
    float cdTime = 0, minCdTime = 0, countChance = 0, countDamage = 0, critChance = 0, moveSpeed = 0;
    float passChance = 0, shootRate = 0, slowPercent = 0, slowTime = 0, stunChance = 0;

    // The fork: the end of the current road and the starts of its branches.
    Vec3 RC_EndLocalPos, RC_LeftLocalPos, RC_RightLocalPos;
    Vec3 RC_LeftLocalRot, RC_RightLocalRot;  ///< Euler degrees
    std::string RC_EndName, RC_LeftName, RC_RightName;
    bool useCurRoad = false, useLeftRoad = false, useRightRoad = false;

    bool useFireAfterAll = false;
    bool useTankAfterAll = false;
    float wakeMonsterTime = 0;
    float finishDelyTime = 0;
    std::vector<MonsterGeneratorConfigInfo> mgCfgs;  ///< the waves
    ExecuteQueue executeQuene;
    ExecuteQueue afterDefenseExecuteQuene;
    ExecuteQueue afterWaveDefenseExecuteQuene;
    std::vector<std::string> camPathNames;
    std::vector<BaseMovePathInfo> movePathInfos;
    bool DontShowFinishCG = false;
};

}  // namespace lumenar
