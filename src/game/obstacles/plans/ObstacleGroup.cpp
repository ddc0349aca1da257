/*
 * Plays one plan by turning its records into pooled objects, the props at once and the rest step
 * by step. ShowObstacles has to run first: it sizes the object lists to the records and sets
 * `startShow`, without which Step does nothing. Obstacles, props and monsters are paired with
 * their records by index, and `isSpawned` and `isHide` in a record tell how far it has got.
 * PutbackObstacles stops the stepping, clears `isSpawned`, returns the objects and restores the
 * containers, so that ShowObstacles can start the plan anew.
 */
#include "game/obstacles/plans/ObstacleGroup.h"

#include <ranges>

#include "core/log/VelkoLog.h"
#include "game/bosses/petboss/PetBossCtrl.h"
#include "game/monsters/control/MonsterFieldInfo.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/motion/HeroRange.h"
#include "game/obstacles/pickups/PickupSpawnGroup.h"
#include "game/obstacles/pickups/PropSpawn.h"
#include "game/obstacles/plans/ObstacleContainer.h"
#include "game/obstacles/plans/Obstacles.h"
#include "game/obstacles/triggers/ObstacleTrigger.h"
#include "game/obstacles/triggers/ObstacleTriggerInfo.h"
#include "game/run/flow/Master.h"
#include "game/run/ground/Ground.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {
namespace {

const Register<ObstacleGroup> kRegistered;

/// From 0 to 1 in hundredths, both included: a rate of 0 or 1 is wrong once in 101 draws.
float DrawChance() { return static_cast<float>(Random::Int(0, 101)) / 100; }

// Both tests compare squares, which spares a square root, and both are strict: at exactly the
// given distance a thing is neither within nor beyond.
bool IsWithin(Vec3 offset, float distance) { return offset.SqrLength() < distance * distance; }
bool IsBeyond(Vec3 offset, float distance) { return offset.SqrLength() > distance * distance; }
// Positive for what lies in front of the hero, negative for what lies behind, measured along the
// direction the hero faces.
float Ahead(Vec3 offset) { return Dot(offset, HeroNode()->Forward()); }

/// On a reversed road a thing appears once the hero, who faces it, has backed far enough away.
bool HasComeIntoView(Vec3 offset, float distance) {
    // On a reversed road the caller's `distance` plays no part: with ReverseShowDistance at 40, a
    // thing 50 straight ahead has come into view and one 30 ahead has not.
    if (!GroundManager::IsRoadReversed()) return IsWithin(offset, distance);
    return Ahead(offset) > 0 && IsBeyond(offset, ObstacleGroup::ReverseShowDistance);
}

/// A pooled object's component; without one the object goes back.
template <class T>
Ref<T> Expect(Ref<Node> taken) {
    // An empty `taken` gives null without a message, so callers need a single test for both
    // failures.
    const Ref<T> component = taken ? taken->Get<T>() : nullptr;
    if (taken && !component) {
        VelkoLog::Error(taken, "is not what its plan takes it for");
        SpawnManager::Instance()->PutbackSpawnObject(taken);
    }
    return component;
}

}  // namespace

void ObstacleGroup::Describe(Type<ObstacleGroup>& type) {
    type.Field("ShowDistance", &ObstacleGroup::ShowDistance)
        .Field("canUseDriver", &ObstacleGroup::canUseDriver)
        .Field("showAllContainer", &ObstacleGroup::showAllContainer)
        .Field("obstacleContainers", &ObstacleGroup::obstacleContainers)
        .Field("buffProps", &ObstacleGroup::buffProps)
        .Method("TransObstacleGroup", &ObstacleGroup::TransObstacleGroup)
        .Method("SerializeObstacles", &ObstacleGroup::SerializeObstacles)
        .Method("DeserializeObstacles", &ObstacleGroup::DeserializeObstacles)
        .Method("CreateCoinSpline", &ObstacleGroup::CreateCoinSpline)
        .Method("CreateObstacleContainer", &ObstacleGroup::CreateObstacleContainer);
}

// Defined here because the header only declares MonsterFieldInfo and ObstacleTriggerInfo, and the
// vectors that hold them by value need the full types to be built and destroyed.
ObstacleGroup::ObstacleGroup() = default;
ObstacleGroup::~ObstacleGroup() = default;

void ObstacleGroup::ShowObstacles() {
    // Sorting comes before anything is shown, since the object lists use the same indexes as the
    // records; sorting later would pair objects with the wrong records.
    SortGroupObjects(GroundManager::IsRoadReversed());
    obstacleObjs.assign(obstacleInfoList.size(), nullptr);
    obstacleComps.assign(obstacleInfoList.size(), nullptr);
    monsterObjs.assign(monsterInfoList.size(), nullptr);
    monsterCtrls.assign(monsterInfoList.size(), nullptr);
    curObsShowID = curObsHideID = curObstacleTriggerIndex = 0;
    PlaceProps();
    for (const Ref<PickupSpawnGroup>& group : pickupGroups) {
        if (group) group->isInvitation = group->isTelephoneFare = false;
    }
    // Containers do not count: with no other content `startShow` stays false and Step returns at
    // once.
    startShow = !(obstacleInfoList.empty() && obstacleTriggerInfoList.empty() && propSpawnInfos.empty() && pickupGroups.empty() && monsterInfoList.empty());
}

void ObstacleGroup::PlaceProps() {
    props.assign(propSpawnInfos.size(), nullptr);
    for (std::size_t i = 0; i < propSpawnInfos.size(); ++i) {
        const PropSpawnInfo& info = propSpawnInfos[i];
        // A draw equal to the rate is a miss here but a hit in ShowObstacleByInfo. At a rate of
        // 0.5 a prop appears for the 50 draws from 0.00 to 0.49, an obstacle for the 51 from 0.00
        // to 0.50. A missed prop leaves its slot null.
        if (info.showRate <= DrawChance()) continue;
        const auto prop = Expect<PropSpawn>(SpawnManager::Instance()->GetSpawnObject(SpawnType::道具, info.spawnID));
        if (!prop) continue;
        prop->node->SetParent(node);
        prop->DeSerialize(info);
        prop->node->SetActive(true);
        props[i] = prop->node;
    }
}

void ObstacleGroup::SortGroupObjects(bool isReverse) {
    if (obstacleInfoList.empty()) return;
    if (!parentGround && node->Parent()) parentGround = node->Parent()->Get<Ground>();
    // Without a ground and its start point there is nothing to measure from, and the records keep
    // the order they have. Records already sorted for this direction are left alone until
    // CreateObstacleGroup or SerializeObstacles clears `isSorted`.
    if (!parentGround || !parentGround->StartPoint() || (isSorted && sortOrder == isReverse)) return;
    const Vec3 start = parentGround->StartPoint()->Position();
    std::ranges::stable_sort(obstacleInfoList, {}, [&](const ObstacleComponentFieldInfo& info) {
        const float distance = (node->TransformPoint(info.localPosition) - start).SqrLength();
        // Negating the square turns the order round: obstacles 10 and 30 from the start sort by
        // 100 and 900, nearest first, or by -900 and -100, farthest first.
        return isReverse ? -distance : distance;
    });
    isSorted = true;
    sortOrder = isReverse;
}

void ObstacleGroup::Step() {
    if (!startShow || !Master::IsGameRun() || !HeroNode()) return;
    // The request is cleared as it is read, so one request restores the containers once.
    if (std::exchange(showAllContainer, false)) RestoreContainers();
    UpdateObstacles();
    UpdatePickups();
    UpdateShowMonsters();
    UpdateShowObstacleTrigger();
}

void ObstacleGroup::RestoreContainers() {
    // The lists can differ in length, as CreateObstacleContainer adds a container that has no
    // record until the plan is serialized.
    for (std::size_t i = 0; i < std::min(obstacleContainers.size(), obstacleContainerList.size()); ++i) {
        if (!obstacleContainers[i]) continue;
        obstacleContainers[i]->Deserialize(obstacleContainerList[i]);
        obstacleContainers[i]->Init();
    }
}

Vec3 ObstacleGroup::FromHero(Vec3 localPosition) const {
    return node->TransformPoint(localPosition) - HeroNode()->Position();
}

bool ObstacleGroup::IsLeftBehind(const ObstacleComponent& shown, bool useOwnDistance) const {
    const bool isReverse = GroundManager::IsRoadReversed();
    const Vec3 offset = shown.ObstacleTrans()->Position() - HeroNode()->Position();
    // The obstacle's own distance wins over the direction of the road. With the defaults, an
    // obstacle must otherwise be over 200 away and behind the hero, or, on a reversed road, over
    // 120 away and in front.
    const float distance = useOwnDistance ? shown.OwnHideDistance : isReverse ? ReverseHideDistance : HideDistance;
    return IsBeyond(offset, distance) && (isReverse ? Ahead(offset) > 0 : Ahead(offset) < 0);
}

void ObstacleGroup::UpdateObstacles() {
    const bool isReverse = GroundManager::IsRoadReversed();
    for (int i = 0; i < std::ssize(obstacleComps); ++i) {
        const ObstacleComponentFieldInfo& info = obstacleInfoList[i];
        if (!info.isSpawned) {
            const Vec3 offset = FromHero(info.localPosition);
            const float distance = info.useOwnShowDistance ? info.showDistance : ShowDistance;
            // On a reversed road only the distance behind the hero counts: an obstacle 60 behind
            // waits, one 30 behind is shown, and so is one anywhere in front. Monsters follow
            // HasComeIntoView instead, which asks for more than 40 in front.
            if (isReverse ? -Ahead(offset) < ReverseShowDistance : IsWithin(offset, distance)) ShowObstacleByInfo(i);
        } else if (const auto shown = obstacleComps[i]; shown && !info.isHide) {
            if (IsLeftBehind(*shown, shown->useOwnHideDistance)) HideObstacleByInfo(i);
        }
    }
}

void ObstacleGroup::UpdateShowObstacles() {
    if (curObsShowID >= std::ssize(obstacleComps)) return;
    const ObstacleComponentFieldInfo& info = obstacleInfoList[curObsShowID];
    // The index moves on only when a record is shown, so one that is not yet in view holds back
    // those after it.
    if (HasComeIntoView(FromHero(info.localPosition), ShowDistance)) ShowObstacleByInfo(curObsShowID++);
}

void ObstacleGroup::UpdateHideObstacles() {
    if (curObsHideID >= std::ssize(obstacleComps) || obstacleInfoList[curObsHideID].isHide) return;
    const Ref<ObstacleComponent> shown = obstacleComps[curObsHideID];
    if (shown && IsLeftBehind(*shown, false)) HideObstacleByInfo(curObsHideID++);
}

void ObstacleGroup::ShowObstacleByInfo(int index) {
    ObstacleComponentFieldInfo& info = obstacleInfoList.at(index);
    // Marked before the draw and before the pool is asked, so a record gets one try per use of the
    // plan: neither a lost draw nor a failed take is repeated at the next step.
    info.isSpawned = true;
    // The same mark stands for a lost draw and for an obstacle hidden later; UpdateObstacles
    // passes over both.
    info.isHide = DrawChance() > info.showRate;
    if (info.isHide) return;
    const auto obstacle = Expect<ObstacleComponent>(SpawnManager::Instance()->GetObjectFromPool(info.obstacleID));
    if (!obstacle) return;
    obstacleComps.at(index) = obstacle;
    obstacleObjs.at(index) = obstacle->node;
    obstacle->node->SetParent(ParentFor(info.containerId, true));
    obstacle->Deserialize(info);
    obstacle->node->SetActive(true);
    obstacle->Init();
}

void ObstacleGroup::HideObstacleByInfo(int index) {
    obstacleInfoList.at(index).isHide = true;
    // Emptying the slot keeps PutbackObstacleObjects from returning the same object again. The
    // component's slot stays filled, which is why UpdateObstacles also looks at `isHide`.
    if (const Ref<Node> shown = std::exchange(obstacleObjs.at(index), nullptr)) SpawnManager::Instance()->AddObjectToPool(shown);
}

void ObstacleGroup::UpdatePickups() {
    using enum SpawnGroupTriggerType;
    for (const Ref<PickupSpawnGroup>& group : pickupGroups) {
        if (!group || group->isSpawned || group->isTriggerCreate || group->spawnGroupTriggerType == 触发器激活) continue;
        const float distance = group->spawnGroupTriggerType == 自定义距离激活 ? group->distance : ShowDistance;
        // Pickups use the plain distance whichever way the road runs, unlike obstacles and
        // monsters.
        if (IsWithin(group->StartPickupPosition() - HeroNode()->Position(), distance)) group->ShowPickup();
    }
}

void ObstacleGroup::UpdateShowMonsters() {
    for (int i = 0; i < std::ssize(monsterObjs); ++i) {
        const MonsterFieldInfo& info = monsterInfoList[i];
        if (!info.isSpawned && HasComeIntoView(FromHero(info.localPosition), info.showDistance)) ShowMonsterByInfo(i);
    }
}

void ObstacleGroup::ShowMonsterByInfo(int index) {
    MonsterFieldInfo& info = monsterInfoList.at(index);
    // Set first, so that a monster that cannot be had is not asked for again at each step.
    info.isSpawned = true;
    const auto monster = Expect<MonsterControl>(SpawnManager::Instance()->GetSpawnObject(SpawnType::怪物, info.monsterID));
    if (!monster) return;
    monster->node->SetParent(node);
    monster->node->SetActive(true);
    info.SetMonsterFileInfo(monster);
    const auto petBoss = monster.As<PetBossCtrl>();
    petBoss ? petBoss->Init() : monster->Init();
    monsterObjs.at(index) = monster->node;
    if (const auto monsters = MonsterManager::Instance()) monsters->AddMonsterInGround(monster->node);
}

void ObstacleGroup::UpdateShowObstacleTrigger() {
    if (curObstacleTriggerIndex >= std::ssize(obstacleTriggerInfoList)) return;
    // The index advances even if the trigger cannot be made, so a bad record does not block the
    // next. Three records take three steps.
    const ObstacleTriggerInfo& info = obstacleTriggerInfoList[curObstacleTriggerIndex++];
    const auto trigger = Expect<ObstacleTrigger>(SpawnManager::Instance()->GetObjectFromPool(info.ObstacleID));
    if (!trigger) return;
    // Only triggers that were made are added, so this list does not share indexes with its
    // records.
    obstacleTriggerList.push_back(trigger);
    trigger->node->SetParent(ParentFor(info.containerId, true));
    trigger->node->SetActive(true);
    trigger->DeSerialize(info);
    trigger->Init();
}

Ref<ObstacleContainer> ObstacleGroup::FindContainer(int id) const {
    for (const Ref<ObstacleContainer>& container : obstacleContainers) {
        // With duplicate ids the first container in the list wins.
        if (container && container->containerId == id) return container;
    }
    return nullptr;
}

Ref<Node> ObstacleGroup::GetObstacleContainerTrans(int id, bool isPlaying) {
    const Ref<ObstacleContainer> container = FindContainer(id);
    if (!container) return nullptr;
    // While editing, content lies directly below the container even for a spline, because IdAbove
    // looks no further than the parent. In play it has to hang on Child, the node that a spline
    // moves.
    if (container->type == ObstacleContainer::kTwoPoints || !isPlaying) return container->node;
    // Content may arrive before the container's OnStarted; whichever comes first makes the child,
    // and the other finds it.
    container->AddChildInSplineMode();
    return container->Child;
}

Ref<Node> ObstacleGroup::ParentFor(int containerId, bool isPlaying) {
    const Ref<Node> carrier = GetObstacleContainerTrans(containerId, isPlaying);
    return carrier ? carrier : node;
}

void ObstacleGroup::PutbackObstacles() {
    PutbackObstacleObjects();
    // Not a message, which a piece that is switched off would miss.
    if (const auto piece = GetInParents<Obstacles>()) piece->OnPutbackObstaclesObstacleOver();
}

void ObstacleGroup::PutbackObstacleObjects() {
    startShow = false;
    // Opens the records for the next use. `isHide` needs no clearing, since ShowObstacleByInfo
    // sets it again with each draw.
    for (ObstacleComponentFieldInfo& info : obstacleInfoList) info.isSpawned = false;
    for (MonsterFieldInfo& info : monsterInfoList) info.isSpawned = false;
    const Ref<SpawnManager> pool = SpawnManager::Instance();
    // What has left the plan was picked up or has died, and may be someone else's by now.
    const auto isStillHere = [this](Ref<Node> object) { return object && object->Parent() == node; };

    // Not tested with isStillHere, which would turn down an obstacle whose parent is a container.
    // The slots of hidden obstacles are null already.
    for (const Ref<Node>& shown : obstacleObjs | std::views::reverse) {
        if (shown) pool->PutbackSpawnObject(shown);
    }
    for (const Ref<Node>& prop : props) {
        if (isStillHere(prop)) pool->PutbackSpawnObject(prop);
    }
    PutbackPickups();
    for (const Ref<Node>& prop : buffProps) {
        if (isStillHere(prop)) pool->PutbackSpawnObject(prop);
    }
    // Left under the plan, they would be back on the reused piece beside the ones it places anew.
    for (const Ref<Node>& monster : monsterObjs) {
        if (isStillHere(monster) && MonsterManager::Instance()) MonsterManager::Instance()->RemoveMonsterOutGround(monster, 0);
    }
    // A trigger does not re-arm, so it cannot be pooled.
    for (const Ref<ObstacleTrigger>& trigger : std::exchange(obstacleTriggerList, {})) {
        // IsInside rather than isStillHere, as a trigger may hang below a container instead of
        // directly below the plan.
        if (!trigger || !trigger->node->IsInside(node)) continue;
        trigger->node->SetActive(false);
        trigger->node->Destroy();
    }
    // The piece is reused: its containers start again from their records, and one that its move's end destroyed is
    // made anew, or the next use would find its content at the old end or parented to the plan.
    CreateMissingNodes(true);
    // Comes after the missing containers are made, so that old and new ones alike end up waiting
    // for their start.
    RestoreContainers();
}

void ObstacleGroup::PutbackPickups() {
    for (const Ref<PickupSpawnGroup>& group : pickupGroups) {
        // Reading and clearing the mark together means that a second call finds nothing to hide,
        // and that the group can be shown again.
        if (!group || !std::exchange(group->isSpawned, false)) continue;
        for (int slot = 0; slot < std::ssize(group->pickupArr); ++slot) group->HidePickup(slot);
    }
}

}  // namespace lumenar
