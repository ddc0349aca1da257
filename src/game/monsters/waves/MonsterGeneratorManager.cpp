/*
 * Runs the waves of a battle one after another. Init readies the generators, starts wave 0 and
 * enables the steps. Each Step then does one of three things: it waits out the interval, updates
 * the wave's generators, or asks the wave callback whether EndWave may go on. Progress is read
 * from MonsterManager::monsterRemovedNum, which BeginWave sets to 0 and which must reach
 * waveTotalNum. After the last wave the finish callback is called once.
 */
#include "game/monsters/waves/MonsterGeneratorManager.h"

#include "core/log/VelkoLog.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/obstacles/motion/MonsterMovePathConfig.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "systems/levels/LevelType.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

const Register<MonsterGeneratorManager> kRegistered;

}  // namespace

void MonsterGneratorConfig::Describe(Type<MonsterGneratorConfig>& type) {
    type.Field("generators", &MonsterGneratorConfig::generators)
        .Field("interval", &MonsterGneratorConfig::interval)
        .Field("changeCamera", &MonsterGneratorConfig::changeCamera)
        .Field("changeCameraId", &MonsterGneratorConfig::changeCameraId)
        .Field("changeToMech", &MonsterGneratorConfig::changeToMech)
        .Field("mechId", &MonsterGneratorConfig::mechId)
        .Field("useFirstView", &MonsterGneratorConfig::useFirstView)
        .Field("isBossFight", &MonsterGneratorConfig::isBossFight);
}

int MonsterGneratorConfig::GetTotalNum() const {
    int total = 0;
    for (const MonsterGenerator& generator : generators) total += generator.maxNum;
    return total;
}

void MonsterGneratorConfig::Update(int looptimes) {
    for (MonsterGenerator& generator : generators) {
        // A generator with maxNum 0 is finished from the start and so makes nothing, in step with
        // GetTotalNum, which adds 0 for it.
        if (!generator.IsFinish()) generator.Update(looptimes);
    }
}

void MonsterGeneratorManager::Describe(Type<MonsterGeneratorManager>& type) {
    type.Field("generatorConfigs", &MonsterGeneratorManager::generatorConfigs)
        .Field("monsterTarget", &MonsterGeneratorManager::monsterTarget)
        .Field("finishDelyTime", &MonsterGeneratorManager::finishDelyTime)
        .Method("OnHelpCGEnd", &MonsterGeneratorManager::OnHelpCGEnd)
        .Method("OnHintEnd", &MonsterGeneratorManager::OnHintEnd)
        .Method("AddMonsterTotalNum", &MonsterGeneratorManager::AddMonsterTotalNum);
}

void MonsterGeneratorManager::Init(AfterFinishCallBack onFinish, AfterWaveFinishCallBack onWaveFinish) {
    callback = std::move(onFinish);
    waveCallBack = std::move(onWaveFinish);
    if (const Ref<PlayerAttackCtrl> attack = PlayerAttackCtrl::Instance()) attack->isShowSummonBtn = false;
    for (MonsterGneratorConfig& wave : generatorConfigs) {
        if (wave.isBossFight) continue;
        for (MonsterGenerator& generator : wave.generators) generator.Init(monsterTarget);
    }
    waveID = 0;
    // Without waves the battle is over at once, and hands the run back.
    if (generatorConfigs.empty()) generatorConfigs.emplace_back();
    // Needs at least one wave to index, and must come before Resume, which shows the waveTotalNum
    // worked out here.
    BeginWave(true);
    SetLevelTarget();
    Resume();
}

void MonsterGeneratorManager::Resume() {
    // A hint or cut-scene that ends after the last wave must not start a runner that has no wave left.
    if (waveID >= WaveCount()) return;
    isEnable = true;
    if (NXUIInterface::instance) NXUIInterface::instance->ShowTowerAlert(waveID + 1, waveTotalNum, WaveCount());
}

void MonsterGeneratorManager::BeginWave(bool isFirst) {
    const MonsterGneratorConfig& wave = generatorConfigs[waveID];
    MonsterManager::Instance()->monsterRemovedNum = 0;
    // A battle that opens with a boss wave starts with nothing to wait for, whatever its
    // generators say; AddMonsterTotalNum can raise the total afterwards.
    waveTotalNum = isFirst && wave.isBossFight ? 0 : wave.GetTotalNum();
    waveInterval = wave.interval;
    // A runner started again does not wait out its first interval anew.
    if (!isFirst) intervalTime = 0;
    isWaitInterval = true;
    if (wave.changeCamera) CameraFollow::Instance->SetCameraAttribute(wave.changeCameraId, isFirst);
    PlayerControl::Instance()->useFirstView = wave.useFirstView;
}

void MonsterGeneratorManager::SetLevelTarget() const {
    if (!GameControl::IsLevelRun()) return;
    LevelModelManager& goal = *LevelModelManager::Instance();
    const bool countsKills = goal.type == LevelType::KillEnemy || goal.type == LevelType::Protect ||
                             goal.type == LevelType::KillSpecialEnemy;
    if (!countsKills && goal.type != LevelType::KillBoss) return;
    const int total = GetMonsterTotalNum();
    goal.SetTargetNum(countsKills ? total : 1);
}

void MonsterGeneratorManager::Step() {
    if (!isEnable || !Master::IsGameRun()) return;
    if (isWaitInterval) {
        intervalTime += Time::Delta();
        // A wave without monsters is finished already, so its interval is cut short in the first
        // step. Otherwise an interval of 3 ends on the step at which 3 seconds have gathered, and
        // the generators get their first update one step later.
        isWaitInterval = !isWaveFinish() && intervalTime < waveInterval;
    } else if (!isWaveFinish()) {
        generatorConfigs[waveID].Update();
    } else if (!waveCallBack || waveCallBack(waveID + 1)) {
        EndWave();
    }
}

void MonsterGeneratorManager::EndWave() {
    // Counted up even after the last wave: with 3 waves waveID stays at 3, which is how Resume
    // knows that none is left.
    if (++waveID < WaveCount()) {
        VelkoLog::Log(fmt::format("第{}波即将来临", waveID + 1));
        return BeginWave(false);
    }
    isEnable = false;
    VelkoLog::Log("塔防结束！");
    // The callback is moved out before it is called, so it runs once and may itself call Init with
    // a new one without losing that.
    if (const AfterFinishCallBack finish = std::exchange(callback, {})) finish(finishDelyTime);
}

// At least, not exactly: removals beyond the total do not hold the wave open, and a spawn that
// failed counts as one.
bool MonsterGeneratorManager::isWaveFinish() const { return MonsterManager::Instance()->monsterRemovedNum >= waveTotalNum; }

int MonsterGeneratorManager::GetMonsterTotalNum() const {
    int total = 0;
    for (const MonsterGneratorConfig& wave : generatorConfigs) total += wave.GetTotalNum();
    VelkoLog::Log(fmt::format("怪物总数：{}", total));
    return total;
}

void MonsterGeneratorManager::Serialize(std::vector<MonsterGeneratorConfigInfo>& infos) const {
    if (generatorConfigs.empty()) return;
    infos.clear();
    for (const MonsterGneratorConfig& wave : generatorConfigs) {
        // Only the WaveSettings base of the wave goes into the record here; its generators are
        // turned into records one by one.
        infos.push_back({wave, {}});
        for (const MonsterGenerator& generator : wave.generators) infos.back().generators.push_back(generator.Serialize());
    }
}

void MonsterGeneratorManager::DeSerialize(const std::vector<MonsterGeneratorConfigInfo>& infos) {
    generatorConfigs.clear();
    for (const MonsterGeneratorConfigInfo& info : infos) {
        generatorConfigs.push_back({info, {}});
        for (const MonsterGeneratorInfo& generator : info.generators) {
            generatorConfigs.back().generators.emplace_back().DeSerialize(generator, *node);
        }
    }
}

Ref<Node> MonsterGeneratorManager::CreateMovePathPoint() {
    const std::vector<Ref<MonsterMovePathConfig>> paths = node->GetAllInChildren<MonsterMovePathConfig>();
    const int count = static_cast<int>(paths.size());
    // The number comes from the last path found, not from the highest. Children 1, 2 and 5 give 6;
    // if the last of three has a name that is no number, the count stands in and gives 4; with no
    // path the result is 1.
    const int last = paths.empty() ? 0 : engine::ParseInt(paths.back()->node->Name()).value_or(count);
    const Ref<Node> point = Node::Create(engine::ToText(last + 1), node);
    point->Add<MonsterMovePathConfig>();
    return point;
}

}  // namespace lumenar
