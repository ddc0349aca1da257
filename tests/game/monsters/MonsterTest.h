#pragma once
#include "engine/graph/BehaviourGraph.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/run/flow/Master.h"
#include "game/run/pool/SpawnManager.h"
#include "support/RunTest.h"

namespace lumenar {

/// A run on the monsters' proving ground, tests/content/Segments/Monsters.road.
class MonsterTest : public RunTest {
public:
    enum Plan { kEmpty = 1, kShootingSection, kAmbush, kBossFight, kBossChase, kChaser, kLeavers };

    MonsterTest() { GameEventDispatcher::addListener(CharacterGetHurtEvent::Name, {this, &MonsterTest::CountBlow}); }
    ~MonsterTest() override { GameEventDispatcher::removeListener(CharacterGetHurtEvent::Name, {this, &MonsterTest::CountBlow}); }

    void StartPlan(Plan plan) { StartRoad(fmt::format("950_{0} 950_1 950_1 950_1", static_cast<int>(plan))); }
    /// The hero stands on an empty road, as in a battle.
    void StartStanding() {
        StartPlan(kEmpty);
        Master::gameMode = GameMode::Defense;
        RunFrames(2);
    }

    static MonsterManager& Registry() { return *MonsterManager::Instance(); }
    /// From the pool, facing the hero from that offset. It has yet to get its Init.
    static Ref<MonsterControl> Take(const std::string& kind, Vec3 offset) {
        const Ref<Node> monster = SpawnManager::Instance()->GetSpawnObjectByPrefab(Templates::Require("Monsters/" + kind));
        monster->SetParent(nullptr);
        monster->SetLocalPose(HeroPosition() + offset, Quat::Euler(0, 180, 0), Vec3::One());
        monster->SetActive(true);
        return monster->Get<MonsterControl>();
    }
    static Ref<MonsterControl> Place(const std::string& kind, Vec3 offset, float health = 100) {
        const Ref<MonsterControl> monster = Take(kind, offset);
        monster->health = health;
        monster->Init();
        return monster;
    }
    /// Of the graph of its behaviour.
    static std::string_view StateOf(Ref<MonsterControl> monster) { return monster->aiFSMs.back().aiFSM->StateName(); }

    int blows = 0;

private:
    void CountBlow() { ++blows; }
};

}  // namespace lumenar
