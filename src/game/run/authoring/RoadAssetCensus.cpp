/*
 * Finds how many obstacles of each template a road needs at most in one piece, and ties level
 * numbers to their sequences and settings. For each scene entry, GroundManager counts the
 * obstacles of the chosen plan and folds the counts into a peak per template id.
 * LevelConfigManager runs that census once for each level node it finds and stores the result in a
 * fresh RoadAssetInfo there. Obstacle ids, plan ids and level numbers count from 1, while the
 * tables they index count from 0.
 */
#include "game/run/authoring/RoadAssetCensus.h"

#include "core/log/VelkoLog.h"
#include "engine/physics/Collider.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/obstacles/plans/Obstacles.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/StartCGCtrl.h"
#include "game/run/ground/Ground.h"
#include "game/run/pool/AssetManager.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/streaming/GroundManager.h"
#include "road/data/records/ObstacleGroupData.h"
#include "road/track/model/Segment.h"

namespace lumenar {
namespace {

const Register<RoadAssetInfo, LevelConfigManager, MapNode, RoadGenerator, RoadCreater> kRegistered;

/// By template id. Only a fixed entry says which piece it is; none when that piece cannot be loaded or is a plain
/// segment, which holds no obstacle plans.
std::optional<std::map<int, int>> CountObstacles(int theme, const MapContent& entry) {
    // An empty map and no value are different answers: GetMapAssetInfo still logs a heading for
    // the first and passes over the second. Neither changes a peak.
    std::map<int, int> counts;
    if (entry.type != MapType::指定) return counts;
    const auto segment = AssetManager::LoadRoadSystemSegment(fmt::format("Road_{}_{}", theme, entry.mapID));
    if (!segment || segment->type != SegmentType::Sequence) return std::nullopt;
    // Plan ids count from 1, so with three plans the ids 1 to 3 are usable and 3 reads index 2. An
    // id outside that range, such as 0, means no obstacles rather than a failure.
    if (entry.obstacleID < 1 || entry.obstacleID > std::ssize(segment->GetObstacles())) return counts;
    // A slot in the plan list may be null; it counts as a plan without obstacles.
    if (const auto& plan = segment->GetObstacles()[entry.obstacleID - 1]) {
        for (const auto& obstacle : plan->obstacleInfoList) ++counts[obstacle.obstacleID];
    }
    return counts;
}

}  // namespace

// In a level run the results go to the RoadAssetInfo of each level and spawnObstacleNum here stays
// as it was. Otherwise the sequence on this same node is counted into spawnObstacleNum.
void GroundManager::GetSceneAssetInfo() {
    if (GameControl::IsLevelRun()) {
        if (const auto levels = LevelConfigManager::Instance()) levels->InitRoadAssetInfo();
    } else if (const Ref<MapRandom> sequence = Get<MapRandom>()) {
        sequence->ResetMapRandom();
        GetMapAssetInfo(*sequence, spawnObstacleNum);
    }
}

// Keeps the largest count of any single entry, not the sum: entries that place 4 and 7 obstacles
// of id 3 give 7. MaxObstacleNum is a member, so it is cleared first; otherwise the peaks of one
// level would carry over into the next one counted.
void GroundManager::GetMapAssetInfo(const MapRandom& sequence, std::vector<int>& numbers) {
    MaxObstacleNum.clear();
    for (const MapContentArr& scene : sequence.mapContentArrList) {
        for (const MapContent& entry : scene.mapContents) {
            const std::optional<std::map<int, int>> counts = CountObstacles(scene.SceneID, entry);
            if (!counts) continue;
            VelkoLog::Log(fmt::format("Road_{}_{} 障碍方案：{}", scene.SceneID, entry.mapID, entry.obstacleID));
            for (const auto& [id, count] : *counts) {
                VelkoLog::Log(fmt::format("Obstacle ID : {} Num : {}", id, count));
                MaxObstacleNum[id] = std::max(MaxObstacleNum[id], count);
            }
        }
    }

    VelkoLog::Log("-------------------障碍最大数量-----------------------------");
    const SpawnManager::TemplateList& prefabs = SpawnManager::Instance()->prefabs;
    // One slot for each template, so those the road never uses stay at 0. Old contents of the
    // caller's table are dropped.
    numbers.assign(prefabs.size(), 0);
    for (const auto& [id, count] : MaxObstacleNum) {
        // An id below 1, past the list or at an empty slot is logged as unknown and not stored. A
        // known id 5 lands in numbers[4].
        const bool isKnown = id >= 1 && id <= std::ssize(prefabs) && prefabs[id - 1];
        if (isKnown) numbers[id - 1] = count;
        VelkoLog::Log(fmt::format("Obstacle ID : {} 名称：{} Num : {}", id, isKnown ? prefabs[id - 1]->Name() : "未知", count));
    }
}

void RoadAssetInfo::Describe(Type<RoadAssetInfo>& type) {
    type.Field("spawnObstacleNum", &RoadAssetInfo::spawnObstacleNum);
}

void LevelConfig::Describe(Type<LevelConfig>& type) {
    type.Field("mapRandom", &LevelConfig::mapRandom)
        .Field("cameraAttriID", &LevelConfig::cameraAttriID)
        .Field("startSceneID", &LevelConfig::startSceneID);
}

void LevelConfigManager::Describe(Type<LevelConfigManager>& type) {
    type.Field("levelConfigs", &LevelConfigManager::levelConfigs)
        .Field("roadAssetInfos", &LevelConfigManager::roadAssetInfos)
        .Method("InitRoadAssetInfo", &LevelConfigManager::InitRoadAssetInfo)
        .Method("AddLevelConfig", &LevelConfigManager::AddLevelConfig);
}

// Null both when the level's node is missing and when that node has no sequence.
Ref<MapRandom> LevelConfigManager::SequenceOf(int levelID) const {
    const Ref<Node> level = node->FindChild(fmt::format("Level{}", levelID));
    return level ? level->Get<MapRandom>() : nullptr;
}

// Level numbers run up to the child count, so with three children Level1 to Level3 are looked up.
// Level i fills slot i - 1, and a number without a node leaves its slot null, so readers of
// roadAssetInfos must test for that.
void LevelConfigManager::InitRoadAssetInfo() {
    roadAssetInfos.assign(node->ChildCount(), nullptr);
    for (int i = 1; i <= node->ChildCount(); ++i) {
        const Ref<Node> level = node->FindChild(fmt::format("Level{}", i));
        // A child that is not a level (or a gap in the numbering) is passed over instead of stopping the census.
        if (!level) continue;
        // Tables from an earlier census go at once, so the node ends up with a single
        // RoadAssetInfo however often this runs.
        for (const auto& old : level->GetAll<RoadAssetInfo>()) old->DestroyComponentNow();
        roadAssetInfos[i - 1] = level->Add<RoadAssetInfo>();
        // A level without a sequence keeps an empty table rather than stopping the count of the others.
        if (const Ref<MapRandom> sequence = level->Get<MapRandom>()) {
            // The count runs on the GroundManager, whose MaxObstacleNum afterwards holds the peaks
            // of the last level counted.
            GroundManager::Instance()->GetMapAssetInfo(*sequence, roadAssetInfos[i - 1]->spawnObstacleNum);
        }
    }
}

// Builds the list anew, so camera and start scene settings made by hand fall back to their
// defaults, 0 and 1. A missing level still gets an entry, with a null sequence; this keeps entry
// levelID - 1 in step with its level.
void LevelConfigManager::AddLevelConfig() {
    levelConfigs.clear();
    for (int levelID = 1; levelID <= node->ChildCount(); ++levelID) levelConfigs.push_back({SequenceOf(levelID)});
}

// Reads levelConfigs, not the nodes, so the list must have been filled beforehand. A known level
// can still give null when its entry has no sequence.
Ref<MapRandom> LevelConfigManager::InitLevelConfig(int levelID) {
    if (levelID < 1 || levelID > std::ssize(levelConfigs)) {
        VelkoLog::Log(fmt::format("关卡数据丢失！：{}", levelID));
        return nullptr;
    }
    const LevelConfig& config = levelConfigs[levelID - 1];
    // Camera and opening are both optional: if either is absent, its setting is skipped and the
    // sequence is still returned.
    if (CameraFollow::Instance) CameraFollow::Instance->SetCameraAttribute(config.cameraAttriID, false);
    if (const auto opening = StartCGCtrl::Instance()) opening->SetStartScene(config.startSceneID);
    return config.mapRandom;
}

void MapNode::Describe(Type<MapNode>& type) {
    type.Field("ThemeID", &MapNode::ThemeID)
        .Field("ID", &MapNode::ID)
        .Field("transitionType", &MapNode::transitionType)
        .Field("isCurve", &MapNode::isCurve)
        .Method("EnableStartPoint", &MapNode::EnableStartPoint);
}

// The ends are found by child name, so renaming those children breaks the link. EndPoint2 stays
// null unless transitionType is above 0.
void MapNode::OnCreated() {
    StartPoint = node->FindChild("Start");
    EndPoint = node->FindChild("End");
    if (transitionType > 0) EndPoint2 = node->FindChild("End2");
}

// Does nothing when the piece has no start node or that node has no collider.
void MapNode::EnableStartPoint() {
    if (const auto collider = StartPoint ? StartPoint->Get<engine::Collider>() : nullptr) collider->SetEnabled(true);
}

void RoadGenerator::Describe(Type<RoadGenerator>& type) {
    type.Method("InitRoad", &RoadGenerator::InitRoad);
}

// GetOrAdd lets this run again on the same piece without adding a second Obstacles or Ground.
void RoadGenerator::InitRoad() {
    node->GetOrAdd<Obstacles>()->InitObstacleGroups();
    node->GetOrAdd<Ground>()->InitRoadLine();
}

}  // namespace lumenar
