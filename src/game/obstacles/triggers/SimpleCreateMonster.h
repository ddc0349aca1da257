#pragma once
#include "game/monsters/waves/BaseMonsterGenerator.h"
#include "game/obstacles/triggers/SimpleMonsterGeneratorInfo.h"

namespace lumenar {

class MonsterControl;
class MonsterMovePathConfig;
class ObstacleComponent;
enum class DropType;

/// Makes `maxNum` monsters or obstacles at one point, outside any wave. A path on that point becomes their motion.
class SimpleMonsterGenerator : public BaseMonsterGenerator {
public:
    Ref<Node> creationPoint;
    Ref<Template> prefab;
    float duration = 2;    ///< seconds between two
    float createTime = 0;  ///< seconds before the first
    int maxNum = 0;
    float timer = 0;
    int createNum = 0;
    bool isEnable = false;   ///< `createTime` has passed
    float monsterScale = 1;  ///< 0 keeps the template's
    bool isTowardPlayer = true;
    float towardSpeed = 0;
    float afterMoveEndWaitTime = 0;
    bool HurtStillMove = false;
    bool isShowAni = false;
    float attackDistance = 0;
    DropType dropType{};
    int dropItemId = 0;
    int dropItemNum = 0;
    Ref<Node> monsterTarget;
    Ref<MonsterMovePathConfig> mMovePathCfg;
    Ref<MonsterControl> monsterCtrl;  ///< of the object made last
    Ref<ObstacleComponent> obstacleCom;

    /// `trans` is the trigger's node, below which the creation point lies.
    void DeSerialize(const SimpleMonsterGeneratorInfo& info, Ref<Node> trans);
    void Serialize(SimpleMonsterGeneratorInfo& info) const;
    void Init(Ref<Node> target);
    void Update();
    void CreateMonster();
    bool IsFinish() const { return createNum >= maxNum; }

private:
    void SetUpMonster(MonsterControl& monster);
    void SetUpObstacle(ObstacleComponent& obstacle);
};

/// A trigger's simple generators, which run once a step has started them.
class SimpleCreateMonster : public Component {
public:
    std::vector<SimpleMonsterGenerator> generators;
    bool isEnable = false;

    void DeSerialize(const std::vector<SimpleMonsterGeneratorInfo>& infoList);
    void Serialize(std::vector<SimpleMonsterGeneratorInfo>& smgInfos) const;
    void Init();
    void StartUpdate() { isEnable = true; }
    /// For authoring: adds a path below this node, named with the next number.
    Ref<Node> CreateMovePathPoint();

private:
    void Step() override;
};

}  // namespace lumenar
