/*
 * Spawns a trigger's monsters and obstacles on timers, outside any wave. `SimpleCreateMonster`
 * owns the generators: `DeSerialize` builds them from records, `Init` resets them, and once
 * `StartUpdate` has been called each `Step` updates those that have not finished. A generator
 * waits out `createTime`, then takes objects from `SpawnManager`, puts them at its creation point
 * and passes on its settings and the path found there. `Serialize` turns the generators back into
 * records.
 */
#include "game/obstacles/triggers/SimpleCreateMonster.h"

#include "core/log/VelkoLog.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterMoveComponents.h"
#include "game/monsters/waves/MonsterGenerator.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/motion/MonsterMovePathConfig.h"
#include "game/obstacles/motion/ObstacleMoveComponent.h"
#include "game/run/pool/SpawnManager.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {

namespace {

const Register<SimpleCreateMonster> kRegistered;

// The monster flag wins if both are set. With neither the result is null, and `CreateMonster` then
// logs instead of spawning.
Ref<Template> TemplateOf(const SimpleMonsterGeneratorInfo& info) {
    if (info.isMonster) return SpawnManager::Instance()->TemplateOf(SpawnType::怪物, info.MonsterID);
    if (info.isObstacle) return SpawnManager::Instance()->TemplateOf(SpawnType::障碍物, info.ObstacleID);
    return nullptr;
}

}  // namespace

// The creation point is found by name below `trans`. `Init` has to run afterwards, since it looks
// for the path on that point.
void SimpleMonsterGenerator::DeSerialize(const SimpleMonsterGeneratorInfo& info, Ref<Node> trans) {
    prefab = TemplateOf(info);
    creationPoint = trans->FindChild(info.createPointName);
    CopyGeneratorSettings(*this, info);
}

void SimpleMonsterGenerator::Serialize(SimpleMonsterGeneratorInfo& info) const {
    CopyGeneratorSettings(info, *this);
    if (creationPoint) info.createPointName = creationPoint->Name();
    // Without a template the kind and ids in `info` stay as they were, while the settings and the
    // point's name are already recorded.
    if (!prefab) return;

    const Ref<MonsterControl> monster = prefab->Get<MonsterControl>();
    // Looks for an obstacle only if there is no monster, so at most one kind flag is set, with the
    // same preference as `TemplateOf`.
    const Ref<ObstacleComponent> obstacle = monster ? nullptr : prefab->Get<ObstacleComponent>();
    info.isMonster = static_cast<bool>(monster);
    info.MonsterID = monster ? monster->monsterID : 0;
    info.isObstacle = static_cast<bool>(obstacle);
    info.ObstacleID = obstacle ? obstacle->obstacleID : 0;
}

void SimpleMonsterGenerator::Init(Ref<Node> target) {
    createNum = 0;
    isEnable = false;
    timer = 0;
    monsterTarget = target;
    // Looked up once here and reused for each spawn, so a path added to the point later is not
    // seen until the next `Init`.
    mMovePathCfg = creationPoint ? creationPoint->Get<MonsterMovePathConfig>() : nullptr;
}

void SimpleMonsterGenerator::Update() {
    if (!isEnable) {
        timer += Time::Delta();
        isEnable = timer > createTime;
        // Filling the timer makes the first object come on the very next call instead of a whole
        // `duration` later. With `createTime` 0, `duration` 2 and frames of 0.1 s, the first call
        // sets the timer to 2, and the second reaches 2.1 and spawns.
        if (isEnable) timer = duration;
    } else if (maxNum < 1 || !IsFinish()) {
        timer += Time::Delta();
        if (timer < duration) return;
        // The excess is dropped, so two spawns are never closer than `duration`: with 2 s and
        // frames of 0.3 s they come every seventh call, 2.1 s apart.
        timer = 0;
        CreateMonster();
    }
}

void SimpleMonsterGenerator::CreateMonster() {
    // Counted before the checks, so a generator that lacks its template or point still reaches
    // `maxNum` and stops logging.
    ++createNum;
    if (!prefab) return VelkoLog::Log("少年，怪物预制体没有挂啊啊！！");
    if (!creationPoint) return VelkoLog::Error("A generator lacks its creation point", prefab);

    const Ref<Node> object = SpawnManager::Instance()->GetSpawnObjectByPrefab(prefab);
    object->SetParent(nullptr);
    object->SetRotation(creationPoint->Rotation());
    object->SetPosition(creationPoint->Position());
    monsterCtrl = object->Get<MonsterControl>();
    obstacleCom = object->Get<ObstacleComponent>();

    if (monsterCtrl) {
        SetUpMonster(*monsterCtrl);
    } else {
        object->SetActive(true);
        // An obstacle without a path is just switched on: neither its mover nor its `Init` is
        // touched here.
        if (obstacleCom && mMovePathCfg) SetUpObstacle(*obstacleCom);
    }
}

// Pose and scale are set before the object becomes active, the other settings before `Init`.
// Without a path on the creation point the method ends after the settings, and `Init` is not
// called from here.
void SimpleMonsterGenerator::SetUpMonster(MonsterControl& monster) {
    if (monster.monsterTrans) {
        monster.monsterTrans->SetRotation(creationPoint->Rotation());
        monster.monsterTrans->SetPosition(creationPoint->Position());
    }
    // One number sets both size and `hpScale`: 1.5 gives 1.5 for each. With 0 neither is written.
    if (monsterScale != 0) {
        monster.node->SetLocalScale(Vec3::One() * monsterScale);
        monster.hpScale = monsterScale;
    }
    monster.node->SetActive(true);

    monster.isLookPlayer = isTowardPlayer;
    monster.attackDis = attackDistance;
    monster.towardSpeed = towardSpeed;
    monster.afterMoveEndWaitTime = afterMoveEndWaitTime;
    monster.HurtStillMove = HurtStillMove;
    monster.health = health;
    monster.attackforce = attackforce;
    monster.isShowAni = isShowAni;
    monster.dropItemId = dropItemId;
    monster.dropItemNum = dropItemNum;
    monster.dropType = dropType;
    if (!mMovePathCfg) return;

    // A monster without a path mover of its own keeps the motion of its template.
    if (monster.idleMoveComponent) {
        MonsterGenerator::GivePath(monster, mMovePathCfg, *this);
        // A static path may hold the monster to the hero.
        if (mMovePathCfg->type == ObstacleMoveType::静态障碍)
            monster.idleMoveComponent->isLocal = mMovePathCfg->isLocal;
    }
    monster.Init(this);
}

// Reads `mMovePathCfg` without a check; the caller makes sure that it is there.
void SimpleMonsterGenerator::SetUpObstacle(ObstacleComponent& obstacle) {
    if (const auto mover = obstacle.Get<ObstacleMoveComponent>()) {
        mover->CopyMoveFrom(*mMovePathCfg);
        if (mover->type == ObstacleMoveType::曲线移动 || mover->type == ObstacleMoveType::主相机曲线移动) {
            // These two kinds of curve get an interpolator on the same node. One that is already
            // there is kept, so a second is not added.
            obstacle.node->GetOrAdd<SplineObstacleInterpolator>();
        }
        mover->NeedReInit();
    }
    obstacle.Init(this);
}

// Replaces any earlier generators. The new ones have no path until `Init` has run.
void SimpleCreateMonster::DeSerialize(const std::vector<SimpleMonsterGeneratorInfo>& infoList) {
    generators.clear();
    for (const SimpleMonsterGeneratorInfo& info : infoList) generators.emplace_back().DeSerialize(info, node);
}

void SimpleCreateMonster::Serialize(std::vector<SimpleMonsterGeneratorInfo>& smgInfos) const {
    // Returns before the clear, so a companion without generators leaves the caller's list as it
    // was.
    if (generators.empty()) return;
    smgInfos.clear();
    for (const SimpleMonsterGenerator& generator : generators) generator.Serialize(smgInfos.emplace_back());
}

// Leaves the component stopped, so `StartUpdate` has to come after this call.
void SimpleCreateMonster::Init() {
    for (SimpleMonsterGenerator& generator : generators) generator.Init(nullptr);
    isEnable = false;
}

void SimpleCreateMonster::Step() {
    if (!isEnable) return;
    for (SimpleMonsterGenerator& generator : generators) {
        if (!generator.IsFinish()) generator.Update();
    }
}

Ref<Node> SimpleCreateMonster::CreateMovePathPoint() {
    const auto paths = node->GetAllInChildren<MonsterMovePathConfig>();
    const int count = static_cast<int>(paths.size());
    // The number follows the last path found, not the highest. No paths give "1"; a last path
    // named "4" gives "5"; if its name is not a number, the count is used, so three paths give
    // "4".
    const int last = paths.empty() ? 0 : engine::ParseInt(paths.back()->node->Name()).value_or(count);
    const Ref<Node> point = Node::Create(engine::ToText(last + 1), node);
    // Makes the new point one of the paths that the next call finds, and so moves the numbering
    // on.
    point->Add<MonsterMovePathConfig>();
    return point;
}

}  // namespace lumenar
