/*
 * Lends out one pool boss at a time and records when its road ends. A spawn point starts on being
 * enabled if its kill number is zero, or else from its frame step; both ways wait a moment, ask
 * the manager for the boss and place it where the point stands. While the manager holds a boss it
 * refuses others, so EndBossRoad must come before the next.
 */
#include "game/bosses/phase/BossManager.h"

#include "core/blackboard/GameDataManager.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/pool/SpawnManager.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {
namespace {

const Register<BossManager, BossSpawn> kRegistered;

constexpr float kSpawnDelay = 1;

}  // namespace

void BossManager::Describe(Type<BossManager>& type) {
    type.Field("BossCD", &BossManager::BossCD);
}

Ref<Node> BossManager::CreateBoss(int id) {
    if (activeBoss) return nullptr;
    activeBoss = SpawnManager::Instance()->GetBossObject(id);
    if (activeBoss) activeBoss->SetActive(true);
    return activeBoss;
}

void BossManager::EndBossRoad() {
    activeBoss = nullptr;
    if (const auto road = GroundManager::Instance()) road->groundType = GroundType::Normal;
    endBossTime = Time::Now();
    if (LevelModelManager::Instance()) GameDataManager::addVal(G_DataType::Kill_NPC, 1);
}

void BossSpawn::Describe(Type<BossSpawn>& type) {
    type.Field("ID", &BossSpawn::ID)
        .Field("bornAfterMonsterKilledNum", &BossSpawn::bornAfterMonsterKilledNum);
}

void BossSpawn::OnEnabled() {
    // Enabling rearms the point, so it can spawn once more.
    isCreated = false;
    if (bornAfterMonsterKilledNum == 0) Spawn();
}

void BossSpawn::Step() {
    if (isCreated || bornAfterMonsterKilledNum <= 0) return;
    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    // Two kills in one frame may step over the number; waiting for it exactly, the boss would never come.
    if (monsters && static_cast<float>(monsters->monsterKilledNum) >= bornAfterMonsterKilledNum) Spawn();
}

void BossSpawn::Spawn() {
    // Set before the delay, or Step would start another routine on each frame of it.
    isCreated = true;
    StartRoutine(CreateBoss());
}

Routine BossSpawn::CreateBoss() {
    co_await Seconds(kSpawnDelay);
    const Ref<Node> boss = BossManager::instance ? BossManager::instance->CreateBoss(ID) : nullptr;
    // A refusal is final until the point is enabled again.
    if (!boss) co_return;
    boss->SetPosition(node->Position());
    boss->SetRotation(node->Rotation());
    boss->Send("Init");
}

}  // namespace lumenar
