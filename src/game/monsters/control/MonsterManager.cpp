/*
 * Keeps the scene's lists of monsters and answers each death event with counts, a follow-up event
 * and perhaps an award. Monsters enter one list when they register and another when a plan places
 * them, and going back to the pool takes them off both. The nearest-monster search reads the
 * placed list, while the clearing behind the camera walks the registered one. Deaths arrive
 * through the event dispatcher, which the manager listens to from its creation to its destruction.
 */
#include "game/monsters/control/MonsterManager.h"

#include "core/blackboard/GameDataManager.h"
#include "engine/render/Camera.h"
#include "game/hero/control/PlayerControl.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/run/flow/GameControl.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/pool/SpawnManager.h"
#include "systems/levels/LevelType.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/run/KillMosterEvent.h"

namespace lumenar {
namespace {

const Register<MonsterManager> kRegistered;

// The limit is exclusive: a monster exactly 100 units away is not found.
constexpr float kNearestRange = 100;
// Measured along the hero's own forward axis, so a monster beside the hero is passed over however
// close it is.
constexpr float kLeastLead = 5;

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

void MonsterManager::Describe(Type<MonsterManager>& type) {
    type.Field("awards", &MonsterManager::awards)
        .Field("awardRate", &MonsterManager::awardRate)
        .Method("AddUnHurtMonsterID", &MonsterManager::AddUnHurtMonsterID)
        .Method("RemoveUnHurtMonsterID", &MonsterManager::RemoveUnHurtMonsterID)
        .Method("isUnHurt", &MonsterManager::isUnHurt)
        .Method("GetNearestMonster", &MonsterManager::GetNearestMonster);
}

void MonsterManager::OnCreated() {
    GameEventDispatcher::addListener(MonsterDieEvent::name, {this, &MonsterManager::OnMonsterDie});
}

// Must name the same event and handler as OnCreated, or the dispatcher would keep calling a
// destroyed manager.
void MonsterManager::OnDestroyed() {
    GameEventDispatcher::removeListener(MonsterDieEvent::name, {this, &MonsterManager::OnMonsterDie});
}

// Listed once however often it starts, or the scans and skills would reach it twice.
void MonsterManager::RegMonster(Ref<MonsterControl> mc) { AddOnce(monsters, mc); }

void MonsterManager::RemoveMonster(Ref<MonsterControl> mc) { std::erase(monsters, mc); }

void MonsterManager::AddMonsterInGround(Ref<Node> newMonster) { monsterInGroundList.push_back(newMonster); }

void MonsterManager::RemoveMonsterOutGround(Ref<Node> newMonster, int addCount) {
    // Every listing goes: a monster shown twice by its plan must not be found as the nearest once pooled.
    std::erase(monsterInGroundList, newMonster);
    // Pooled, it must not be aimed at or struck by a skill until it starts again.
    RemoveMonster(newMonster->Get<MonsterControl>());
    // The caller decides how much a removal counts; 0 pools the monster without moving the wave's
    // total.
    monsterRemovedNum += addCount;
    SpawnManager::Instance()->AddObjectToPool(newMonster);
}

void MonsterManager::AddUnHurtMonsterID(int monsterId) { AddOnce(unHurtMonsterIDList, monsterId); }

void MonsterManager::RemoveUnHurtMonsterID(int monsterId) { std::erase(unHurtMonsterIDList, monsterId); }

bool MonsterManager::isUnHurt(int monsterId) const { return std::ranges::count(unHurtMonsterIDList, monsterId) > 0; }

// An obstacle that counts as a monster raises the kill counts and announces its position, but
// returns before the level target and the award.
void MonsterManager::OnMonsterDie(const MonsterDieEvent& e) {
    ++monsterKilledNum;
    GameDataManager::addVal(G_DataType::Tmp_Data1, 1);
    if (!e.monsterCtrl) {
        if (e.obstacleComp) GameEventDispatcher::dispatcherEvent(this, KillMosterEvent(e.obstacleComp->node->Position(), false));
        return;
    }

    const Vec3 position = e.monsterCtrl->monsterTrans->Position();
    GameEventDispatcher::dispatcherEvent(this, KillMosterEvent(position, true));
    if (GameControl::IsLevelRun()) {
        // Compared before the interface is looked at, so the target is still checked when no
        // interface exists.
        const bool isTarget =
            LevelModelManager::Instance()->CompareTarget(LevelType::KillSpecialEnemy, e.monsterCtrl->monsterID, 1);
        if (isTarget && NXUIInterface::instance) NXUIInterface::instance->OnLvelTargetChange(position);
        GameDataManager::addVal(G_DataType::Kill_NPC, 1);
    }
    CreateAward(position);
}

void MonsterManager::CreateAward(Vec3 pos) {
    // The draw runs from 0 to 100, so a rate of 0.1 lets 0 to 9 through. An empty list also ends
    // here, before it could be indexed.
    if (Random::Int(0, 101) / 100.0f >= awardRate || awards.empty()) return;
    const Ref<Template> award = awards[Random::Int(0, static_cast<int>(awards.size()))];
    // An empty slot in the list can be drawn too, and then gives nothing.
    if (award) Instantiate(award, pos, award->LocalRotation());
}

Ref<MonsterControl> MonsterManager::GetNearestMonster() const {
    const Node& hero = *PlayerControl::Instance()->node;
    Ref<Node> nearest;
    // Distances are compared squared, which spares a root per monster. The bound starts at 10000
    // and shrinks with each closer find; on a tie the earlier one stays.
    float least = kNearestRange * kNearestRange;
    for (Ref<Node> monster : monsterInGroundList) {
        // A pooled monster still exists, but is not on the road.
        if (!monster || !monster->IsActiveSelf()) continue;
        if (hero.InverseTransformPoint(monster->Position()).z <= kLeastLead) continue;
        const float squared = (monster->Position() - hero.Position()).SqrLength();
        if (squared >= least) continue;
        least = squared;
        nearest = monster;
    }
    return nearest ? nearest->Get<MonsterControl>() : nullptr;
}

void MonsterManager::ClearMonsterBehindRole(float Ang) {
    const Node& camera = *engine::Camera::Main()->node;
    // Walks a copy, because RemoveMonster erases from the list during the loop.
    for (Ref<MonsterControl> monster : std::vector(monsters)) {
        if (!monster || !monster->monsterTrans) continue;
        const Vec3 toMonster = monster->monsterTrans->Position() - camera.Position();
        // With `Ang` 30 a monster is kept up to 60 degrees off the axis. The dot test drops
        // whatever lies behind the camera, even for a negative `Ang`.
        if (Dot(camera.Forward(), toMonster) >= 0 && 90 - Angle(camera.Forward(), toMonster) >= Ang) continue;
        RemoveMonster(monster);
        // Destroyed outright, not pooled, and without a death event from here, so it adds no kill
        // and no award.
        monster->node->DestroyNow();
    }
}

}  // namespace lumenar
