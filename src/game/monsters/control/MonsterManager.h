#pragma once
#include "game/monsters/control/MonsterEvents.h"

namespace lumenar {

/// Knows the monsters of the game scene, and turns each death into the run's counts and perhaps an award.
class MonsterManager : public Component {
public:
    static void Describe(Type<MonsterManager>& type);
    static Ref<MonsterManager> Instance() { return SceneSingleton<MonsterManager>(); }

    std::vector<Ref<Template>> awards;
    float awardRate = 0.1f;

    /// The living ones, oldest first. Killing a monster may change the list: loop over a copy.
    std::vector<Ref<MonsterControl>> monsters;
    std::vector<Ref<Node>> monsterInGroundList;  ///< those that obstacle plans placed
    int monsterKilledNum = 0;
    int monsterRemovedNum = 0;  ///< in the current wave

    void RegMonster(Ref<MonsterControl> mc);
    void RemoveMonster(Ref<MonsterControl> mc);
    void AddMonsterInGround(Ref<Node> newMonster);
    /// Takes it off both lists and returns it to the pool.
    void RemoveMonsterOutGround(Ref<Node> newMonster, int addCount);

    // Marks that graphs may keep; nothing else reads them.
    void AddUnHurtMonsterID(int monsterId);
    void RemoveUnHurtMonsterID(int monsterId);
    bool isUnHurt(int monsterId) const;

    void OnMonsterDie(const MonsterDieEvent& e);
    void CreateAward(Vec3 pos);
    /// Of the placed monsters ahead of the hero.
    Ref<MonsterControl> GetNearestMonster() const;
    /// Destroys those more than 90 - `Ang` degrees off the camera's axis.
    void ClearMonsterBehindRole(float Ang);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    std::vector<int> unHurtMonsterIDList;
};

}  // namespace lumenar
