/*
 * Turns a building plan's record into scenery and trigger nodes, and gives the scenery back to the
 * pool afterwards. CreateBuildGroup fills the lists, Init starts a use, and then either ShowBuild
 * erects everything or Step erects and removes buildings around the hero; DestroyBuild ends the
 * use. Slot i of builds belongs to record i of buildList throughout, and the record's isSpawned
 * flag tells Step whether it has been dealt with.
 */
#include "game/run/buildings/BuildGroup.h"

#include "core/log/VelkoLog.h"
#include "engine/app/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/triggers/HeroTriggers.h"
#include "game/obstacles/plans/ObstacleGroup.h"
#include "game/run/buildings/BuildComponent.h"
#include "game/run/buildings/BuildGroupTransition.h"
#include "game/run/buildings/CombineBuildMaterial.h"
#include "game/run/buildings/RoadSplineTrigger.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {

namespace {

const Register<BuildGroup, BuildPathSelect> kRegistered;

/// The cosine of the angle to the hero's heading beyond which a building counts as behind him.
constexpr float kBehind = -0.5f;

// Start and stop find the routine by this name, so both must use the same one.
constexpr std::string_view kCombineRoutine = "CombineMaterial";

Ref<Node> TakeBuild(const BuildInfo& info) {
    const Ref<SpawnManager> pool = SpawnManager::Instance();
    return pool->GetSpawnObjectByPrefab(pool->GetBuildPrefab(info.buildName), true);
}

// Both tests must hold: farther than HideDistance, and more than 120 degrees off the hero's
// heading. A building 10 behind and 10 aside has a cosine of about -0.71 and passes the angle
// test; one 5 behind and 10 aside has about -0.45 and stays. Squared lengths save a root.
bool IsLeftBehind(const Node& build, const Node& hero) {
    const Vec3 offset = build.Position() - hero.Position();
    return offset.SqrLength() > ObstacleGroup::HideDistance * ObstacleGroup::HideDistance &&
           Dot(offset.Normalized(), hero.Forward()) < kBehind;
}

}  // namespace

void BuildGroup::Describe(Type<BuildGroup>& type) {
    type.Field("ShowDistance", &BuildGroup::ShowDistance)
        .Method("SerializeBuilds", &BuildGroup::SerializeBuilds)
        .Method("DeserializeBulids", &BuildGroup::DeserializeBulids)
        .Method("TransBuildGroup", &BuildGroup::TransBuildGroup)
        .Method("CreateDeadZone", &BuildGroup::CreateDeadZone)
        .Method("CreateCollision", &BuildGroup::CreateCollision)
        .Method("CreateRoadChangeTrigger", &BuildGroup::CreateRoadChangeTrigger)
        .Method("CreateRoadSplineTrigger", &BuildGroup::CreateRoadSplineTrigger);
}

// Gives the first match and skips null slots; null when no name fits.
Ref<Node> BuildGroup::GetGameObjectInList(const std::vector<Ref<Node>>& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [&](Ref<Node> object) { return object && object->Name() == name; });
    return found == list.end() ? nullptr : *found;
}

// Leaves builds untouched, so Init must follow before the plan is shown: Step walks builds and
// reads buildList at the same index.
void BuildGroup::CreateBuildGroup(const BuildGroupData& data) {
    buildList.clear();
    deadZone.clear();
    boxCollider.clear();
    roadChange.clear();
    roadSpline.clear();
    for (const BuildInfoData& record : data.buildList) {
        BuildGroupTransition::TransBuildInfo(buildList.emplace_back(), record);
    }
    for (const DeadTriggerData& record : data.deadZone) {
        deadZone.push_back(Node::Create(record.name, node)->Add<DeadTrigger>());
        BuildGroupTransition::TransDeadTriggerInfo(*deadZone.back(), record);
    }
    for (const BoxColliderData& record : data.boxCollider) {
        boxCollider.push_back(Node::Create(record.name, node));
        BuildGroupTransition::TransBoxColliderInfo(*boxCollider.back(), record);
    }
    for (const RoadChangeData& record : data.roadChange) {
        roadChange.push_back(Node::Create("变道触发器", node)->Add<RoadChangeTrigger>());
        BuildGroupTransition::TransRoadChangeInfo(*roadChange.back(), record);
    }
    for (const RoadSplineData& record : data.roadSpline) {
        roadSpline.push_back(Node::Create("道路引导", node)->Add<RoadSplineTrigger>());
        roadSpline.back()->Deserialize(record, node);
    }
    ShowDistance = data.ShowDistance;
}

// Overwrites the slots without returning anything to the pool, so an earlier use must have ended
// with DestroyBuild.
void BuildGroup::Init(BuildLoadType loadType) {
    builds.assign(buildList.size(), nullptr);
    buildLoadType = loadType;
}

bool BuildGroup::IsBuildLoadStatic() const {
    const Ref<GroundManager> road = GroundManager::Instance();
    // Without a road streamer (the editor, a lone piece) there is no one to ask: the plan shows all at once.
    return buildLoadType == BuildLoadType::仅允许静态加载 || !road || road->IsBuildStatic();
}

// Keeps its own copy, so the caller's object need not outlive the call. Set it before ShowBuild,
// which is when the light is applied.
void BuildGroup::SetRoadBakingData(const RoadBakingData* data) {
    roadBakingData = data ? std::optional(*data) : std::nullopt;
}

// A pooled object may still carry the name, parent and pose of its last use, so all of them are
// set again. The pose is applied after the parent because it is local to it.
void BuildGroup::Erect(Node& build, const BuildInfo& info, Ref<Node> parent) {
    build.SetParent(parent, KeepPose::Local);
    build.SetName(info.buildName);
    build.SetLocalPose(info.localPosition, Quat::Euler(info.localRotation), info.localScale);
    build.SetActive(true);
    if (const auto motion = build.Get<BuildComponent>()) motion->Deserialize(info.buildCompInfo);
}

// Does not set isSpawned, so it belongs to plans for which IsBuildLoadStatic holds. With
// one-by-one loading, Step would take the same buildings from the pool a second time.
void BuildGroup::ShowBuild() {
    builds.resize(buildList.size());
    for (std::size_t i = 0; i < buildList.size(); ++i) {
        const BuildInfo& info = buildList[i];
        builds[i] = TakeBuild(info);
        if (builds[i]) {
            // Buildings tagged for merging are grouped under a parent shared by their name; the
            // others hang directly below the plan.
            Erect(*builds[i], info, builds[i]->HasTag("Combine") ? MergeParent(info.buildName) : node);
        } else {
            VelkoLog::Error(fmt::format("建筑对象\"{}\"不存在!", info.buildName));
        }
    }
    ApplyFloorLight(node->Parent());
    StartRoutine(kCombineRoutine, CombineMaterial());
}

// Three records of the same name share one parent: the first creates it under that name, and the
// other two find it by it.
Ref<Node> BuildGroup::MergeParent(const std::string& buildName) {
    const Ref<Node> found = GetGameObjectInList(combines, buildName);
    return found ? found : combines.emplace_back(Node::Create(buildName, node));
}

// Without baked data each renderer's index is set to -1, so none is left from an earlier use. With
// 3 entries and 5 renderers, the first three get their light and the fourth logs the error and
// ends the loop. A list that is present but empty fails at the first renderer.
void BuildGroup::ApplyFloorLight(Ref<Node> piece) const {
    const Ref<Node> model = piece ? piece->FindChild("model") : nullptr;
    if (!model) return;
    const auto renderers = model->GetAllInChildren<engine::MeshRenderer>();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (!roadBakingData || roadBakingData->roadBakingData.IsAbsent()) {
            renderers[i]->lightmapIndex = -1;
        } else if (i < roadBakingData->roadBakingData.size()) {
            renderers[i]->lightmapIndex = roadBakingData->roadBakingData[i].lightmapIndex;
            renderers[i]->lightmapScaleOffset = roadBakingData->roadBakingData[i].lightmapTilingOffset;
        } else {
            // Entry i belongs to renderer i: a shorter list must not be read past its end.
            return VelkoLog::Error("The baked light has too few entries for", piece);
        }
    }
}

Routine BuildGroup::CombineMaterial() {
    // Walks a copy, because combines can change or be emptied while the routine waits between
    // frames.
    for (const Ref<Node>& parent : std::vector(combines)) {
        // A parent with fewer than two children has nothing to merge.
        if (!parent || parent->ChildCount() < 2) continue;
        parent->Add<CombineBuildMaterial>()->CombineWithLightMap();
        // One parent is merged per frame, which spreads the cost over several frames.
        co_await NextFrame();
    }
}

void BuildGroup::Step() {
    const auto hero = PlayerControl::Instance();
    if (!engine::Platform::IsPlaying() || !hero || IsBuildLoadStatic()) return;
    const Vec3 heroPosition = hero->node->Position();
    for (std::size_t i = 0; i < builds.size(); ++i) {
        BuildInfo& info = buildList[i];
        if (!info.isSpawned) {
            // The distance is taken from the record's position, as there is no object yet. With a
            // ShowDistance of 300 a building appears at 299 and still waits at exactly 300.
            if ((node->TransformPoint(info.localPosition) - heroPosition).SqrLength() >= ShowDistance * ShowDistance)
                continue;
            // Set before the pool is asked, so a building that cannot be had is not asked for
            // again each frame. It also stays set after the building is hidden, so one left behind
            // does not return until DestroyBuild clears the flag.
            info.isSpawned = true;
            info.isHide = false;
            builds[i] = TakeBuild(info);
            if (builds[i]) Erect(*builds[i], info, node);
        } else if (builds[i] && IsLeftBehind(*builds[i], *hero->node)) {
            info.isHide = true;
            // Emptying the slot keeps DestroyBuild from handing the same object back a second
            // time.
            SpawnManager::Instance()->PutbackSpawnObject(std::exchange(builds[i], nullptr));
        }
    }
}

// The order matters: merged materials are reset while the buildings still hang below their
// parents, then the buildings go back to the pool, and the parents are destroyed after that.
// Destroying the parents first would take pooled buildings with them.
void BuildGroup::DestroyBuild() {
    for (const Ref<Node>& parent : combines) {
        if (const auto merged = parent->Get<CombineBuildMaterial>()) merged->ResetChildMaterial();
    }
    for (const Ref<Node>& build : std::exchange(builds, {})) SpawnManager::Instance()->PutbackSpawnObject(build);
    for (BuildInfo& info : buildList) info.isSpawned = false;
    for (const Ref<Node>& parent : std::exchange(combines, {})) parent->Destroy();
    StopRoutine(kCombineRoutine);
    // Neither Init nor ShowBuild switches the node on again, so the caller must do that for the
    // next use.
    node->SetActive(false);
}

}  // namespace lumenar
