/*
 * Carries a plan between its stored ObstacleGroupData, the records the group works with and the
 * objects below its node. CreateObstacleGroup converts stored data to records and makes the
 * containers and pickup groups; WriteTo goes the other way. For editing, DeserializeObstacles sets
 * out objects from the records, and SerializeObstacles gathers them back and then stores the
 * result. Obstacles, props, monsters and triggers are destroyed as they are gathered, while
 * containers and pickup groups stay. A container and its record share an index, which the
 * conversions and the clean-up of the lists preserve.
 */
#include "game/obstacles/plans/ObstacleGroup.h"

#include <ranges>

#include "core/log/VelkoLog.h"
#include "engine/physics/Collider.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterFieldInfo.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/pickups/PickupSpawnGroup.h"
#include "game/obstacles/pickups/PropSpawn.h"
#include "game/obstacles/pickups/SpawnCreater.h"
#include "game/obstacles/plans/ObstacleContainer.h"
#include "game/obstacles/plans/ObstacleGroupTransition.h"
#include "game/obstacles/triggers/ObstacleTrigger.h"
#include "game/obstacles/triggers/ObstacleTriggerInfo.h"
#include "game/run/pool/SpawnManager.h"
#include "road/data/authoring/DataSerializableProxyBehavior.h"
#include "road/data/records/ObstacleGroupData.h"

namespace lumenar {
namespace {

using Transition = ObstacleGroupTransition;

// `To` is deduced from the converter, so calls name no types. Count and order are kept: record i
// of the result comes from record i of the source.
template <class To, class From>
std::vector<To> ConvertAll(const std::vector<From>& records, void (*convert)(To&, const From&)) {
    std::vector<To> converted(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) convert(converted[i], records[i]);
    return converted;
}

/// Replaces the objects by records, and answers whether there were any. Without objects the records stay.
template <class Record, class Object, class ToRecord>
bool Gather(std::vector<Record>& records, const std::vector<Ref<Object>>& objects, const ToRecord& toRecord) {
    if (objects.empty()) return false;
    // Old records are not merged: each one left after the resize is overwritten below.
    records.resize(objects.size());
    // From the last, since one may lie below an earlier one.
    for (std::size_t i = objects.size(); i-- > 0;) {
        records[i] = toRecord(objects[i]);
        objects[i]->node->DestroyNow();
    }
    return true;
}

template <class Record>
void SortAlongRoad(std::vector<Record>& records) {
    // Orders by position along the plan's z axis, as a stable order for saving. The order used in
    // play, by distance from the ground's start, is made by SortGroupObjects.
    std::ranges::stable_sort(records, {}, [](const Record& record) { return record.localPosition.z; });
}

/// A fresh copy of a template, to be edited below `parent`.
template <class T>
Ref<T> PlaceForEditing(SpawnType kind, int id, Ref<Node> parent) {
    const Ref<Node> copy = SpawnManager::Instance()->GetSpawnObjectInEdit(kind, id);
    if (!copy) return nullptr;
    copy->SetParent(parent);
    return copy->Get<T>();
}

std::string ContainerName(int number) { return fmt::format("障碍组容器{}", number); }

ObstacleGroupData* PlanRecordOf(Ref<DataSerializableProxyBehavior> holder) {
    // Null for a missing holder and also for one that holds another kind of data; both users treat
    // null as nothing to do.
    return holder ? dynamic_cast<ObstacleGroupData*>(holder->GetDataSerializable().get()) : nullptr;
}

}  // namespace

void ObstacleGroup::CreateObstacleGroup(const ObstacleGroupData* data, bool isPlaying) {
    if (!data) return;
    canUseDriver = data->canUseDriver;
    ShowDistance = data->ShowDistance;
    obstacleInfoList = ConvertAll(data->obstacleInfoList, Transition::TransObstacleComponentFiledInfo);
    obstacleContainerList = ConvertAll(data->obstacleContainerList, Transition::TransObstacleContainerFieldInfo);
    propSpawnInfos = ConvertAll(data->propSpawnInfos, Transition::TransPropSpawnInfo);
    monsterInfoList = ConvertAll(data->monsterInfoList, Transition::TransMonsterFieldInfo);
    obstacleTriggerInfoList = ConvertAll(data->obstacleTriggerInfoList, Transition::TransObstacleTrigger);
    pickupRecords = data->pickupGroups;
    // The new records come in their stored order, whatever the old ones were sorted for.
    isSorted = false;
    // Data without any container list leaves the plan's present containers in place; a list that
    // is there, even an empty one, replaces the slots.
    if (!data->obstacleContainerList.IsAbsent()) obstacleContainers.assign(obstacleContainerList.size(), nullptr);
    pickupGroups.assign(pickupRecords.size(), nullptr);
    // The slots must have their size by now, since CreateMissingNodes fills empty slots but adds
    // none.
    CreateMissingNodes(isPlaying);
}

void ObstacleGroup::CreateMissingNodes(bool isPlaying) {
    // Containers come before pickup groups, because ParentFor can only find a group's container
    // once it exists.
    for (std::size_t i = 0; i < std::min(obstacleContainers.size(), obstacleContainerList.size()); ++i) {
        if (obstacleContainers[i]) continue;
        // Names count from 1, so slot 0 becomes container 1 by name. The id is taken from the
        // record separately, as Deserialize does not set it.
        obstacleContainers[i] = AddContainer(static_cast<int>(i) + 1);
        obstacleContainers[i]->containerId = obstacleContainerList[i].containerId;
        obstacleContainers[i]->Deserialize(obstacleContainerList[i]);
    }
    for (std::size_t i = 0; i < std::min(pickupGroups.size(), pickupRecords.size()); ++i) {
        // A group that lay below a destroyed container went with it, and is made again here from
        // its record.
        if (pickupGroups[i]) continue;
        pickupGroups[i] = AddPickupGroup(pickupRecords[i].name, ParentFor(pickupRecords[i].containerId, false));
        Transition::TransPickupGroup(*pickupGroups[i], pickupRecords[i], isPlaying);
    }
}

Ref<ObstacleContainer> ObstacleGroup::AddContainer(int number) {
    const Ref<Node> holder = Node::Create(ContainerName(number), node);
    holder->SetLayer(Layers::Index("Obstacle"));
    // The box is there before Deserialize looks for it to set its size, and it is a trigger
    // because the container starts its move from OnTriggerEntered.
    holder->Add<engine::BoxCollider>()->SetTrigger(true);
    return holder->Add<ObstacleContainer>();
}

Ref<PickupSpawnGroup> ObstacleGroup::AddPickupGroup(std::string_view name, Ref<Node> parent) {
    const Ref<Node> holder = Node::Create(name, parent);
    holder->SetLayer(Layers::Index("Item"));
    return holder->Add<PickupSpawnGroup>();
}

void ObstacleGroup::WriteTo(ObstacleGroupData& data) const {
    data.canUseDriver = canUseDriver;
    data.ShowDistance = ShowDistance;
    data.obstacleInfoList = ConvertAll(obstacleInfoList, Transition::TransObstacleComponentFiledInfoData);
    data.obstacleContainerList = ConvertAll(obstacleContainerList, Transition::TransObstacleContainerFieldInfoData);
    data.propSpawnInfos = ConvertAll(propSpawnInfos, Transition::TransPropSpawnInfoData);
    // A plan saved without props has none, and stores none.
    if (propSpawnInfos.empty()) data.propSpawnInfos = {};
    data.monsterInfoList = ConvertAll(monsterInfoList, Transition::TransMonsterFieldInfoData);
    data.obstacleTriggerInfoList = ConvertAll(obstacleTriggerInfoList, Transition::TransObstacleTriggerData);
    // Starts from a list that is present but empty. Pickups are stored from the live groups, not
    // from `pickupRecords`, so edits to a group are saved and a group that is gone leaves no
    // record.
    data.pickupGroups = StoredArray<PickupSpawnGroupData>::Empty();
    for (const Ref<PickupSpawnGroup>& group : pickupGroups) {
        if (group) Transition::TransPickupGroupData(data.pickupGroups.emplace_back(), *group);
    }
}

// Reads the plan again from the data component on its own node; without suitable data nothing
// changes.
void ObstacleGroup::TransObstacleGroup() { CreateObstacleGroup(PlanRecordOf(Get<DataSerializableProxyBehavior>()), false); }

void ObstacleGroup::TransObstacleGroupData(Ref<DataSerializableProxyBehavior> target) const {
    if (ObstacleGroupData* data = PlanRecordOf(target)) WriteTo(*data);
}

void ObstacleGroup::SerializeObstacles() {
    const auto obstacles = node->GetAllInChildren<ObstacleComponent>(Inactive::Include);
    // All ids are checked before the first Gather, which destroys objects as it reads them: a bad
    // id ends the save with the plan untouched.
    for (const Ref<ObstacleComponent>& obstacle : obstacles) {
        if (obstacle->obstacleID == 0) return VelkoLog::Error(obstacle->node->Name() + " 的 ObstacleID == 0");
    }
    if (Gather(obstacleInfoList, obstacles, [](auto obstacle) { return obstacle->Serialized(); })) {
        SortAlongRoad(obstacleInfoList);
        // The records now run by z, so the next ShowObstacles has to sort them for play again.
        isSorted = false;
    }
    // Unlike the other kinds, a plan without props saves no props.
    const auto props = node->GetAllInChildren<PropSpawn>(Inactive::Include);
    // Needed because Gather keeps the old records when it is given no objects.
    if (props.empty()) propSpawnInfos.clear();
    Gather(propSpawnInfos, props, [](auto prop) { return prop->Serialize(); });

    pickupGroups = node->GetAllInChildren<PickupSpawnGroup>(Inactive::Include);
    for (const Ref<PickupSpawnGroup>& group : pickupGroups | std::views::reverse) {
        // Taken from the present parent, so a group that was moved to another container, or whose
        // container was renumbered, is saved with the right id.
        group->containerId = ObstacleContainer::IdAbove(*group->node);
        group->Serialize();
    }
    // Dropping the emptied slots keeps each container at the index of its record.
    std::erase_if(obstacleContainers, [](Ref<ObstacleContainer> container) { return !container; });
    // Built afresh each time, so that, unlike the gathered kinds, a plan without containers keeps
    // no container records.
    obstacleContainerList.clear();
    for (const Ref<ObstacleContainer>& container : obstacleContainers) obstacleContainerList.push_back(container->Serialized());

    monsterCtrls = node->GetAllInChildren<MonsterControl>();
    Gather(monsterInfoList, monsterCtrls, MonsterFieldInfo::CreateMonsterFieldInfo);
    if (Gather(obstacleTriggerInfoList, node->GetAllInChildren<ObstacleTrigger>(Inactive::Include),
               [](auto trigger) { return ObstacleTriggerInfo::CreateObstacleTriggerFieldInfo(*trigger); })) {
        SortAlongRoad(obstacleTriggerInfoList);
    }
    // Comes last, when all the lists are up to date; without a data component only the group's own
    // records change.
    TransObstacleGroupData(Get<DataSerializableProxyBehavior>());
}

void ObstacleGroup::DeserializeObstacles() {
    using enum SpawnType;
    // Each kind is set out only if none of it is below the plan, so a second call does not double
    // the objects.
    if (!GetInChildren<ObstacleComponent>()) {
        for (const ObstacleComponentFieldInfo& info : obstacleInfoList) {
            const Ref<Node> parent = ParentFor(info.containerId, false);
            if (const auto obstacle = PlaceForEditing<ObstacleComponent>(障碍物, info.obstacleID, parent)) obstacle->Deserialize(info);
        }
    }
    if (!GetInChildren<PropSpawn>()) {
        for (const PropSpawnInfo& info : propSpawnInfos) {
            // Props and monsters go directly below the plan; obstacles and triggers go below the
            // container their record names, if there is one.
            if (const auto prop = PlaceForEditing<PropSpawn>(道具, info.spawnID, node)) prop->DeSerialize(info);
        }
    }
    if (!GetInChildren<ObstacleTrigger>()) {
        for (const ObstacleTriggerInfo& info : obstacleTriggerInfoList) {
            const Ref<Node> parent = ParentFor(info.containerId, false);
            if (const auto trigger = PlaceForEditing<ObstacleTrigger>(障碍物, info.ObstacleID, parent)) trigger->DeSerialize(info);
        }
    }
    // Looks for the pickups themselves, since their groups are already there while still empty.
    if (!GetInChildren<PickupSpawn>()) {
        for (const Ref<PickupSpawnGroup>& group : pickupGroups) {
            if (group) group->Deserialize();
        }
    }
    if (!GetInChildren<MonsterControl>()) {
        for (const MonsterFieldInfo& info : monsterInfoList) {
            if (const auto monster = PlaceForEditing<MonsterControl>(怪物, info.monsterID, node)) info.SetMonsterFileInfo(monster);
        }
    }
}

// The new group has no entry in `pickupRecords`; CreateMissingNodes stops at the shorter list, and
// WriteTo stores the group from the object itself.
void ObstacleGroup::CreateCoinSpline() { pickupGroups.emplace_back(AddPickupGroup("金币", node))->node->Add<SpawnCreater>(); }

void ObstacleGroup::CreateObstacleContainer() {
    // Containers removed from the list leave no slot to number: the rest are numbered by their places.
    std::erase_if(obstacleContainers, [](Ref<ObstacleContainer> container) { return !container; });
    // The number 0 lasts only until the loop below names the container by its place.
    obstacleContainers.push_back(AddContainer(0));
    // Ids follow the places, starting at 1. If container 2 of three was removed, the old 3 becomes
    // 2 and the new one gets 3.
    for (int number = 0; const Ref<ObstacleContainer>& container : obstacleContainers) {
        container->containerId = ++number;
        container->node->SetName(ContainerName(number));
    }
}

}  // namespace lumenar
