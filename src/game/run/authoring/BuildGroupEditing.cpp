// BuildGroup's operations for moving a plan between its record and the nodes that a designer places.

#include "engine/physics/Collider.h"
#include "game/hero/triggers/HeroTriggers.h"
#include "game/run/buildings/BuildComponent.h"
#include "game/run/buildings/BuildGroup.h"
#include "game/run/buildings/BuildGroupTransition.h"
#include "game/run/buildings/RoadSplineTrigger.h"
#include "game/run/pool/SpawnManager.h"
#include "road/data/authoring/DataSerializableProxyBehavior.h"
#include "road/track/baking/RoadBakingReceiver.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {
namespace {

// Null both when there is no holder and when the holder keeps a record of another type, so callers
// need a single check.
std::shared_ptr<BuildGroupData> RecordOf(Ref<DataSerializableProxyBehavior> holder) {
    return holder ? std::dynamic_pointer_cast<BuildGroupData>(holder->GetDataSerializable()) : nullptr;
}

BuildInfo Pack(const Node& build) {
    const std::string_view name = build.Name();
    const std::size_t bracket = name.find('(');
    // The name is cut at its first bracket, as it later serves as the key to the pool: "Rock (2)"
    // is stored as "Rock". A name that begins with a bracket is kept whole, since the cut would
    // leave nothing.
    const bool hasSuffix = bracket != 0 && bracket != std::string_view::npos;
    BuildInfo info{std::string(hasSuffix ? engine::Trim(name.substr(0, bracket)) : name), build.LocalPosition(),
                   build.LocalEuler(), build.LocalScale()};
    if (const auto motion = build.Get<BuildComponent>()) motion->Serialize(info.buildCompInfo);
    return info;
}

/// The records of the objects that still exist.
template <class Record, class Object>
std::vector<Record> Store(const std::vector<Ref<Object>>& objects, void (*store)(Record&, const Object&)) {
    std::vector<Record> records;
    for (const Ref<Object>& object : objects) {
        // An object that has been destroyed gets no record, so a record's index may be lower than
        // that of its object.
        if (object) store(records.emplace_back(), *object);
    }
    return records;
}

Ref<Node> CreateLayered(std::string_view name, Ref<Node> parent, std::string_view layer) {
    const Ref<Node> object = Node::Create(name, parent);
    object->SetLayer(Layers::Index(layer));
    return object;
}

Ref<Node> CreateBox(std::string_view name, Ref<Node> parent, std::string_view layer, bool isTrigger) {
    const Ref<Node> box = CreateLayered(name, parent, layer);
    box->Add<engine::BoxCollider>()->SetTrigger(isTrigger);
    return box;
}

}  // namespace

// Tells a build from the group's own helpers: dead zones, road triggers, guides and collision
// boxes. It also refreshes roadChange and roadSpline from the children, and IsGuidePoint relies on
// that, so ask this first. deadZone and boxCollider are read as they stand.
bool BuildGroup::CheckBuild(Ref<Node> object) {
    roadChange = node->GetAllInChildren<RoadChangeTrigger>();
    roadSpline = node->GetAllInChildren<RoadSplineTrigger>();
    const auto isAmong = [&](const auto& components) {
        return std::ranges::any_of(components, [&](const auto& other) { return other && other->node == object; });
    };
    return !isAmong(deadZone) && !isAmong(roadChange) && !isAmong(roadSpline) &&
           std::ranges::find(boxCollider, object) == boxCollider.end();
}

// Points of a guide count as builds here too, because IsGuidePoint is not asked.
bool BuildGroup::CheckBuilds() {
    return std::ranges::any_of(node->Children(), [this](Ref<Node> child) { return CheckBuild(child); });
}

// Only direct children are looked at, and a group without children passes.
bool BuildGroup::CheckBuildGroup() const {
    return std::ranges::all_of(node->Children(), [](Ref<Node> child) { return bool(child->Get<DeadTrigger>()); });
}

void BuildGroup::SerializeBuilds() {
    const bool hadChildren = node->ChildCount() > 0;
    std::vector<BuildInfo> packed;
    for (const Ref<Node>& child : node->Children()) {
        // The order of the two checks matters: CheckBuild fills the roadSpline list that
        // IsGuidePoint then searches.
        if (!CheckBuild(child) || IsGuidePoint(child)) continue;
        // The node must be packed before it is destroyed, as its name, pose and motion are read
        // from it.
        packed.push_back(Pack(*child));
        child->DestroyNow();
    }
    // When there are children but no build among them, the earlier list stays, so packing again
    // beside a remaining dead zone does not wipe the plan. A group with no children at all gets an
    // empty list.
    if (!hadChildren || !packed.empty()) buildList = std::move(packed);
    TransBuildGroupData(Get<DataSerializableProxyBehavior>());
}

/// The points of a road guide may sit directly under the group; packed as builds they would be destroyed and the
/// guide would lose its path.
bool BuildGroup::IsGuidePoint(Ref<Node> child) const {
    return std::ranges::any_of(roadSpline, [&](Ref<RoadSplineTrigger> guide) {
        return std::ranges::any_of(guide->mTransforms, [&](Ref<Node> point) { return point && point->IsInside(child); });
    });
}

// Copies the group's present state into the record of the target, and does nothing if that is not
// a BuildGroupData. Road changes and guides are searched for among the children, while dead zones
// and boxes come from the group's lists.
void BuildGroup::TransBuildGroupData(Ref<DataSerializableProxyBehavior> target) {
    const std::shared_ptr<BuildGroupData> data = RecordOf(target);
    if (!data) return;
    std::vector<BuildInfoData> buildRecords;
    for (const BuildInfo& info : buildList) BuildGroupTransition::TransBuildInfoData(buildRecords.emplace_back(), info);
    std::vector<RoadSplineData> guideRecords;
    for (const auto& guide : node->GetAllInChildren<RoadSplineTrigger>()) guideRecords.push_back(guide->Serialize());

    data->buildList = std::move(buildRecords);
    data->deadZone = Store(deadZone, BuildGroupTransition::TransDeadTriggerData);
    data->boxCollider = Store(boxCollider, BuildGroupTransition::TransBoxColliderData);
    data->roadChange = Store(node->GetAllInChildren<RoadChangeTrigger>(), BuildGroupTransition::TransRoadChangeData);
    data->roadSpline = std::move(guideRecords);
    data->ShowDistance = ShowDistance;
}

void BuildGroup::TransBuildGroup() {
    if (const auto data = RecordOf(Get<DataSerializableProxyBehavior>())) CreateBuildGroup(*data);
}

void BuildGroup::DeserializeBulids() {
    const auto isShownBuild = [this](Ref<Node> child) { return CheckBuild(child) && !IsGuidePoint(child); };
    const Ref<SpawnManager> pool = SpawnManager::Instance();
    // A build that already stands under the group stops the whole operation; otherwise a second
    // call would set up each one twice.
    if (buildList.empty() || !pool || std::ranges::any_of(node->Children(), isShownBuild)) return;
    SpawnManager::ImportLightData();

    const Ref<Node> parent = node->Parent();
    // The piece is the node two levels up, or the parent where there is nothing above it.
    const Ref<Node> piece = parent && parent->Parent() ? parent->Parent() : parent;
    // The number before the first dash of the group's name selects its baking data: "12-left"
    // gives 12. Without a leading number no baking data is set, but the builds are still made.
    const std::optional<int> buildId = engine::ParseInt(engine::Split(node->Name(), '-').front());
    if (const auto receiver = RoadBakingReceiver::Instance(); receiver && piece && buildId) {
        SetRoadBakingData(receiver->GetRoadBakingData(piece->Name(), *buildId));
    }
    for (const BuildInfo& info : buildList) {
        if (const Ref<Node> build = pool->GetBuildObjectInEdit(info.buildName)) {
            // The pooled object takes the recorded name, so that Pack finds the same key when the
            // group is serialized again.
            build->SetName(info.buildName);
            Erect(*build, info, node);
        }
    }
    ApplyFloorLight(piece);
}

void BuildGroup::CreateDeadZone() {
    const Ref<Node> zone = CreateLayered("死亡陷阱", node, "Obstacle");
    // The zone has to join deadZone, or CheckBuild would take it for a build and SerializeBuilds
    // would destroy it. The revival point hangs under the zone and so is no direct child of the
    // group.
    deadZone.emplace_back(zone->Add<DeadTrigger>())->rescurrectPoint = Node::Create("复活点", zone);
    zone->Add<engine::BoxCollider>()->SetTrigger(true);
}

// The box is listed by its node, which is how CheckBuild recognises it.
void BuildGroup::CreateCollision() { boxCollider.push_back(CreateBox("阻挡框", node, "Ground", false)); }

void BuildGroup::CreateRoadChangeTrigger() { CreateBox("变道触发器", node, "Obstacle", true)->Add<RoadChangeTrigger>(); }

void BuildGroup::CreateRoadSplineTrigger() {
    const Ref<Node> guide = CreateBox("道路引导", node, "Obstacle", true);
    guide->Add<SplineObstacleInterpolator>();
    guide->Add<RoadSplineTrigger>();
}

}  // namespace lumenar
