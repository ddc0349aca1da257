#pragma once
#include "core/Vocabulary.h"
#include "game/monsters/waves/BaseMonsterGenerator.h"

namespace lumenar {

class MonsterControl;
class MonsterMovePathConfig;
class MonsterMovePathController;

/// A MonsterGenerator as a level trigger's record holds it.
struct MonsterGeneratorInfo {
    std::string createPointName;
    int MonsterID = 0;
    float duration = 2;
    float createTime = 0;
    int maxNum = 0;
    float monsterScale = 0;
    float health = 0;
    int attackforce = 0;
    float speed = 0;
    bool isTowardPlayer = true;
    float towardSpeed = 0;
    float afterMoveEndWaitTime = 0;
    bool HurtStillMove = false;
    bool isShowAni = false;
    float attackDistance = 0;
    int showEffectID = 0;
    float showEffectSize = 0;
    int dropType = 0;  ///< DropType
    int dropItemId = 0;
    int dropItemNum = 0;
};

/// One spawn point of a wave: makes monsters of one kind, on a timer.
class MonsterGenerator : public BaseMonsterGenerator {
public:
    static void Describe(Type<MonsterGenerator>& type);
    /// Gives a monster a copy of a path: to its own mover if it has one, else to its graphs.
    static void GivePath(MonsterControl& monster, Ref<MonsterMovePathConfig> path,
                         const BaseMonsterGenerator& generator);
    static void FixPSSize(Ref<Node> effect, float showEffectSize);

    Ref<Node> creationPoint;  ///< it may carry a path, or a choice of paths
    int monsterId = 0;
    float duration = 2;    ///< seconds between two monsters
    float createTime = 0;  ///< seconds before the first
    int maxNum = 0;
    float monsterScale = 1;  ///< 0 keeps the template's
    float towardSpeed = 0;
    bool isTowardPlayer = true;
    float attackDistance = 0;
    float afterMoveEndWaitTime = 0;
    bool HurtStillMove = false;
    bool isShowAni = false;
    int showEffectID = 0;
    float showEffectSize = 0;
    int dropType = 0;  ///< DropType
    int dropItemId = 0;
    int dropItemNum = 0;

    int createNum = 0;
    Ref<MonsterControl> monsterCtrl;  ///< the one made last
    Ref<Node> showEffect;

    void Init(Ref<Node> target);
    void Update(int looptimes = 0);
    void CreateMonster(int looptimes = 0);
    bool IsFinish() const { return createNum >= maxNum; }

    MonsterGeneratorInfo Serialize() const;
    /// The create point is looked for below `runner`.
    void DeSerialize(const MonsterGeneratorInfo& info, const Node& runner);

private:
    /// None, and a log line, when its template or its place is missing.
    Ref<MonsterControl> TakeMonster() const;
    void Configure(MonsterControl& monster) const;

    Ref<Node> monsterTarget;
    Ref<MonsterMovePathController> mMovePathControl;
    Ref<MonsterMovePathConfig> mMovePathCfg;
    float timer = 0;
    bool isEnable = false;  ///< the wait before the first monster is over
};

}  // namespace lumenar
