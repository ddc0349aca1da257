/*
 * Makes the monsters of one spawn point on a timer. Init must run first: it clears the counters
 * and looks up the path and the effect at the create point. Update then counts time and calls
 * CreateMonster, which takes a monster from the SpawnManager, copies the settings onto it, gives
 * it its path and hands it to MonsterControl::Init. A monster that cannot be made still counts as
 * removed in the MonsterManager, whose count the wave waits on.
 */
#include "game/monsters/waves/MonsterGenerator.h"

#include "core/log/VelkoLog.h"
#include "engine/render/ParticleEmitter.h"
#include "game/bosses/defense/DefenseProtectObj.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/monsters/control/MonsterMoveComponents.h"
#include "game/obstacles/motion/BaseMovePathInfo.h"
#include "game/obstacles/motion/MonsterMovePathConfig.h"
#include "game/run/pool/SpawnManager.h"
#include "road/track/curves/SplineObstacleInterpolator.h"

namespace lumenar {
namespace {

/// Seconds by which the effect at the create point comes before a monster.
constexpr float kEffectLead = 0.3f;
/// A wave's monsters show at once, however far away they are.
constexpr float kShowDistance = 1000;

/// Between a generator and its record, either way.
void CopySettings(const auto& from, auto& to) {
    // The helper takes its target first and this function takes it last, so the arguments change
    // places.
    CopyGeneratorSettings(to, from);
    to.showEffectID = from.showEffectID;
    to.showEffectSize = from.showEffectSize;
}

}  // namespace

void MonsterGenerator::Describe(Type<MonsterGenerator>& type) {
    type.Field("creationPoint", &MonsterGenerator::creationPoint)
        .Field("monsterId", &MonsterGenerator::monsterId)
        .Field("duration", &MonsterGenerator::duration)
        .Field("createTime", &MonsterGenerator::createTime)
        .Field("maxNum", &MonsterGenerator::maxNum)
        .Field("monsterScale", &MonsterGenerator::monsterScale)
        .Field("health", &MonsterGenerator::health)
        .Field("attackforce", &MonsterGenerator::attackforce)
        .Field("speed", &MonsterGenerator::speed)
        .Field("isTowardPlayer", &MonsterGenerator::isTowardPlayer)
        .Field("towardSpeed", &MonsterGenerator::towardSpeed)
        .Field("afterMoveEndWaitTime", &MonsterGenerator::afterMoveEndWaitTime)
        .Field("HurtStillMove", &MonsterGenerator::HurtStillMove)
        .Field("isShowAni", &MonsterGenerator::isShowAni)
        .Field("attackDistance", &MonsterGenerator::attackDistance)
        .Field("showEffectID", &MonsterGenerator::showEffectID)
        .Field("showEffectSize", &MonsterGenerator::showEffectSize)
        .Field("dropType", &MonsterGenerator::dropType)
        .Field("dropItemId", &MonsterGenerator::dropItemId)
        .Field("dropItemNum", &MonsterGenerator::dropItemNum);
}

void MonsterGenerator::Init(Ref<Node> target) {
    createNum = 0;
    isEnable = false;
    timer = 0;
    monsterTarget = target;
    // The effect of an earlier Init is destroyed, so starting again does not leave two at the
    // create point.
    if (showEffect) showEffect->DestroyNow();
    if (!creationPoint) return;
    mMovePathControl = creationPoint->Get<MonsterMovePathController>();
    mMovePathCfg = creationPoint->Get<MonsterMovePathConfig>();

    if (showEffectID >= 1) showEffect = SpawnManager::Instance()->GetEffectPrefabByID(showEffectID);
    if (!showEffect) return;
    showEffect->SetParent(creationPoint);
    showEffect->SetLocalPose({}, Quat::Identity(), showEffect->LocalScale());
    FixPSSize(showEffect, showEffectSize);
    showEffect->SetActive(false);
}

void MonsterGenerator::FixPSSize(Ref<Node> effect, float showEffectSize) {
    for (Ref<engine::ParticleEmitter> emitter : effect->GetAllInChildren<engine::ParticleEmitter>()) {
        // Multiplied in place, so a second call on the same effect compounds: a start size of 2
        // with 1.5 gives 3, then 4.5.
        emitter->startSize *= showEffectSize;
    }
}

// With createTime 1 and duration 2, the wait ends on the first step past 1 second. The timer is
// then set to 2, so the next step makes the first monster at once. Later ones follow whenever 2
// seconds have gathered, with the effect switched on from 1.7.
void MonsterGenerator::Update(int looptimes) {
    timer += Time::Delta();
    if (!isEnable) {
        isEnable = timer > createTime;
        if (isEnable) timer = duration;
        return;
    }
    // A maxNum below 1 sets no limit here, though IsFinish is then true from the start; a wave
    // asks IsFinish before it calls and so skips such a generator.
    if (maxNum >= 1 && IsFinish()) return;
    if (showEffect && timer >= duration - kEffectLead) showEffect->SetActive(true);
    if (timer < duration) return;
    // What the timer ran over is dropped, so the real gap is the duration rounded up to a whole
    // step.
    timer = 0;
    CreateMonster(looptimes);
}

void MonsterGenerator::CreateMonster(int looptimes) {
    ++createNum;
    monsterCtrl = TakeMonster();
    if (!monsterCtrl) {
        // Or its wave would wait for it for ever.
        ++MonsterManager::Instance()->monsterRemovedNum;
        return;
    }
    Configure(*monsterCtrl);
    // A controller is asked anew for each monster, so the path may differ from one to the next;
    // without one, the path found in Init serves all.
    if (mMovePathControl) mMovePathCfg = mMovePathControl->GetMovePath();
    GivePath(*monsterCtrl, mMovePathCfg, *this);
    const Ref<DefenseProtectObj> ward = DefenseProtectObj::instance;
    monsterCtrl->Init(this, ward ? ward->node : monsterTarget, looptimes);
}

Ref<MonsterControl> MonsterGenerator::TakeMonster() const {
    if (!creationPoint) {
        VelkoLog::Log(fmt::format("The generator of monster {} has no create point", monsterId));
        return nullptr;
    }
    const Ref<Node> monster = SpawnManager::Instance()->GetSpawnObject(SpawnType::怪物, monsterId);
    if (!monster) {
        VelkoLog::Log(fmt::format("SpawnManager上{}号怪物为空！！！", monsterId));
        return nullptr;
    }
    // Freed from its parent first, so that the local pose set below is a pose in the world.
    monster->SetParent(nullptr);
    const Vec3 scale = monsterScale != 0 ? Vec3::One() * monsterScale : monster->LocalScale();
    monster->SetLocalPose(creationPoint->Position(), creationPoint->Rotation(), scale);
    monster->SetActive(true);
    return monster->Get<MonsterControl>();
}

void MonsterGenerator::Configure(MonsterControl& monster) const {
    if (monsterScale != 0) monster.hpScale = monsterScale;
    monster.isLookPlayer = isTowardPlayer;
    monster.towardSpeed = towardSpeed;
    monster.flyPosId = -1;
    monster.showDis = kShowDistance;
    monster.attackDis = attackDistance;
    monster.afterMoveEndWaitTime = afterMoveEndWaitTime;
    monster.HurtStillMove = HurtStillMove;
    monster.isShowAni = isShowAni;
    monster.dropType = static_cast<DropType>(dropType);
    monster.dropItemId = dropItemId;
    monster.dropItemNum = dropItemNum;
    monster.SetWaveBorn();
}

void MonsterGenerator::GivePath(MonsterControl& monster, Ref<MonsterMovePathConfig> path, const BaseMonsterGenerator& generator) {
    const Ref<MonsterIdleMoveComponent> mover = monster.idleMoveComponent;
    if (!mover) {
        if (path) monster.SetMoveConfig(path, generator);
        return;
    }
    // Nothing may remain of the path of a pooled monster's last life.
    mover->DeSerialize(BaseMovePathInfo{});
    if (path) mover->CopyMoveFrom(*path);
    // The type must be read after the reset and the copy above, so that it is the new path's.
    // GetOrAdd keeps a pooled monster from gathering a second interpolator.
    if (mover->type == ObstacleMoveType::曲线移动 || mover->type == ObstacleMoveType::主相机曲线移动) {
        monster.node->GetOrAdd<SplineObstacleInterpolator>();
    }
    mover->NeedReInit();
}

MonsterGeneratorInfo MonsterGenerator::Serialize() const {
    MonsterGeneratorInfo info;
    CopySettings(*this, info);
    info.MonsterID = monsterId;
    if (creationPoint) info.createPointName = creationPoint->Name();
    return info;
}

// Fills in the settings only; Init must still run before the first Update, to set the target and
// look up the path.
void MonsterGenerator::DeSerialize(const MonsterGeneratorInfo& info, const Node& runner) {
    CopySettings(info, *this);
    monsterId = info.MonsterID;
    creationPoint = runner.FindChild(info.createPointName);
}

}  // namespace lumenar
