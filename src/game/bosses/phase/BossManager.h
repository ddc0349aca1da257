#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Hands out the pool's bosses, one at a time.
class BossManager : public Component {
public:
    static void Describe(Type<BossManager>& type);

    static inline Ref<BossManager> instance;

    Ref<Node> activeBoss;
    float endBossTime = 0;
    float BossCD = 10;

    void Init() {}
    /// `id` counts from 1. None while a boss is active.
    Ref<Node> CreateBoss(int id);
    void EndBossRoad();

private:
    void OnCreated() override { instance = this; }
};

/// Where a boss appears, a second after enough monsters have been killed.
class BossSpawn : public Component {
public:
    static void Describe(Type<BossSpawn>& type);

    int ID = 0;
    float bornAfterMonsterKilledNum = 0;
    bool isCreated = false;

private:
    void OnEnabled() override;
    void Step() override;

    void Spawn();
    Routine CreateBoss();
};

}  // namespace lumenar
