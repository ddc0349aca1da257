/*
 * Runs the scripted step queues of a trigger on the road. `DeSerialize` fills it from its record
 * and `Init` arms the collider; the hero's entry then starts the main queue, where `RunSteps`
 * waits for each step's time and passes it to `Execute`. If there is a monster generator, the hero
 * stops first, and its reports start the after-wave and after-defence queues. Stopping him saves
 * the game mode in `Master`, a single place for all triggers, and the methods that free him read
 * it back from there.
 */
#include "game/obstacles/triggers/ObstacleTrigger.h"

#include "core/events/GameEventDispatcher.h"
#include "core/log/VelkoLog.h"
#include "engine/app/Platform.h"
#include "engine/clocks/Clock.h"
#include "engine/physics/Collider.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/hero/skills/ChangeShootAttri.h"
#include "game/monsters/control/MonsterControl.h"
#include "game/obstacles/components/ObstacleComponent.h"
#include "game/obstacles/motion/MonsterMovePathConfig.h"
#include "game/obstacles/plans/PlanRecords.h"
#include "game/obstacles/triggers/ObstacleTriggerInfo.h"
#include "game/obstacles/triggers/SimpleCreateMonster.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/streaming/GroundManager.h"
#include "game/run/streaming/RoadChooser.h"

namespace lumenar {

namespace {

const Register<ObstacleTrigger> kRegistered;

constexpr int kStandingIdle = 1;

bool IsEmpty(const ExecuteQueue& queue) { return !queue || queue->empty(); }

// Sorts in place, and so also changes the record that shares the queue. The sort is stable: steps
// with the same key keep the order in which the designer placed them.
template <class Key>
void SortBy(const ExecuteQueue& queue, Key ExecuteConfig::*key) {
    if (queue) std::ranges::stable_sort(*queue, {}, key);
}

// Makes the node match the record in both directions. A companion that is already there is reused,
// and one that is no longer wanted is destroyed at once, so that refilling a trigger leaves
// nothing behind from the record before.
template <class T>
void SetCompanion(Node& node, Ref<T>& companion, bool isWanted) {
    companion = isWanted ? node.GetOrAdd<T>() : nullptr;
    if (const Ref<T> spare = node.Get<T>(); spare && !isWanted) spare->DestroyComponentNow();
}

// False outside a level run or without a level manager, so triggers keep working there.
bool IsLevelComplete() {
    const Ref<LevelModelManager> level = LevelModelManager::Instance();
    return GameControl::IsLevelRun() && level && level->isComplete;
}

}  // namespace

void ObstacleTrigger::Describe(Type<ObstacleTrigger>& type) {
    type.Field("containerId", &ObstacleTrigger::containerId)
        .Field("ObstacleID", &ObstacleTrigger::ObstacleID)
        .Field("DontShowFinishCG", &ObstacleTrigger::DontShowFinishCG)
        .Field("wakeMonsterTime", &ObstacleTrigger::wakeMonsterTime)
        .Field("useTankAfterAll", &ObstacleTrigger::useTankAfterAll)
        .Field("useFireAfterAll", &ObstacleTrigger::useFireAfterAll)
        .Field("cameraShowPathes", &ObstacleTrigger::cameraShowPathes);
}

void ObstacleTrigger::OnCreated() { timeline = Get<engine::Timeline>(); }

void ObstacleTrigger::OnEnabled() {
    GameEventDispatcher::addListener(MonsterDieEvent::name, {this, &ObstacleTrigger::OnTargetDie});
}

void ObstacleTrigger::OnDisabled() {
    GameEventDispatcher::removeListener(MonsterDieEvent::name, {this, &ObstacleTrigger::OnTargetDie});
    // The routine ends with the node, and nothing else would bring the game back to speed.
    if (isTimeScaled) EndSlowMotion();
}

// The queues are shared with the record and not copied. `AttachCompanions` must run before
// `FillCompanions`, which skips a companion that does not exist yet.
void ObstacleTrigger::DeSerialize(const ObstacleTriggerInfo& info) {
    containerId = info.containerId;
    ApplyLocalPose(*node, info);
    useTankAfterAll = info.useTankAfterAll;
    useFireAfterAll = info.useFireAfterAll;
    wakeMonsterTime = info.wakeMonsterTime;
    DontShowFinishCG = info.DontShowFinishCG;
    executeQuene = info.executeQuene;
    afterDefenseExecuteQuene = info.afterDefenseExecuteQuene;
    afterWavaExecuteQuene = info.afterWaveDefenseExecuteQuene;

    CreatePaths(info);
    AttachCompanions(info);
    FillCompanions(info);
}

void ObstacleTrigger::CreatePaths(const ObstacleTriggerInfo& info) {
    engine::StringMap<Ref<Node>> paths;
    for (const BaseMovePathInfo& record : info.movePathInfos) {
        // Steps and records refer to paths by name, so a name must be unique within the trigger.
        // The first one wins.
        if (paths.contains(record.createPointName)) {
            VelkoLog::Error("A trigger has two paths named", record.createPointName);
            continue;
        }
        const Ref<Node> path = Node::Create(record.createPointName, node);
        path->SetLocalPosition(record.localCreatePos);
        path->SetLocalEuler(record.localCreateRot);
        const Ref<MonsterMovePathConfig> config = path->Add<MonsterMovePathConfig>();
        config->type = record.MoveType;
        config->DeSerialize(record);
        paths[record.createPointName] = path;
    }

    // A record without camera names keeps the paths that the trigger already has. Otherwise the
    // list is rebuilt in the order of the names: for A, B and C with B missing it holds A, null
    // and C, and a step that asks for path 3 still gets C.
    if (info.camPathNames.empty()) return;
    cameraShowPathes.clear();
    for (const std::string& name : info.camPathNames) {
        // A missing one leaves a gap, since steps go by number.
        if (!cameraShowPathes.emplace_back(paths[name])) VelkoLog::Error("A trigger lacks the camera path", name);
    }
}

void ObstacleTrigger::AttachCompanions(const ObstacleTriggerInfo& info) {
    SetCompanion(*node, simpleCreaterMonster, info.useSimpleMonsterGenerator);
    SetCompanion(*node, monsterGeneratorManager, info.useMonsterGeneratorManager);
    SetCompanion(*node, changeShootAttir, info.useChangeShootAttri);
    SetCompanion(*node, roadChooser, info.useRoadChooser);

    // Cleared before the early return, so a record that uses no camera changes also removes the
    // old ones.
    changeCameraAttris.clear();
    if (!info.useChangeCameraAttri) return;
    for (const ChangeCameraAttriInfo& change : info.changeCameraAttris) changeCameraAttris.emplace_back(change);
}

void ObstacleTrigger::FillCompanions(const ObstacleTriggerInfo& info) {
    if (simpleCreaterMonster) simpleCreaterMonster->DeSerialize(info.smgInfos);
    if (changeShootAttir) changeShootAttir->DeSerialize(info);
    if (monsterGeneratorManager) {
        monsterGeneratorManager->finishDelyTime = info.finishDelyTime;
        monsterGeneratorManager->DeSerialize(info.mgCfgs);
    }
    if (roadChooser) roadChooser->DeSerialize(info);
}

void ObstacleTrigger::Init() {
    if (simpleCreaterMonster) simpleCreaterMonster->Init();
    // `AfterWaveFinish` refuses a wave while this is set, so a value left over from a queue that
    // was cut short would hold up the next run.
    isExecuteWaveQueneing = false;
    col = Get<engine::Collider>();
    if (col) col->SetEnabled(true);
}

void ObstacleTrigger::OnTriggerEntered(Ref<engine::Collider> other) {
    if (isTriggered || !other->node->HasTag("Player") || IsLevelComplete()) return;

    // The hero has to stand still while the waves come. `AfterMonsterGenFinish` frees him, so a
    // trigger with a generator needs a step that starts the waves or ends them.
    if (monsterGeneratorManager) StopHero();
    StartRoutine(kQueueRoutine, ExecuteQuene(executeQuene));
    isTriggered = true;
    if (col) col->SetEnabled(false);
}

Routine ObstacleTrigger::ExecuteQuene(ExecuteQueue quene) {
    if (IsEmpty(quene)) co_return;
    // Starts the sum of turns afresh, so that `ChangeToFreeModel` does not undo turns from an
    // earlier queue.
    playerUpRotAngle = 0;
    co_await RunSteps(quene);
    // With a generator the queue may end long before the waves do, so the decision about fire is
    // left to `AfterMonsterGenFinish`.
    if (!monsterGeneratorManager) ApplyFireAfterAll();
    co_await NextFrame();
}

Routine ObstacleTrigger::ExecuteWaveQuene(ExecuteQueue quene) {
    if (IsEmpty(quene)) co_return;
    isExecuteWaveQueneing = true;
    co_await RunSteps(quene);
    isExecuteWaveQueneing = false;
}

// Expects the steps in rising order of `startTime`. The queue is taken by value, so the routine
// keeps the list alive across its waits, even one that `AfterWaveFinish` built just for it.
Routine ObstacleTrigger::RunSteps(ExecuteQueue quene) {
    std::optional<float> previousTime;
    for (const ExecuteConfig& step : *quene) {
        const float gap = step.startTime - previousTime.value_or(0);
        // Waits for the difference to the step before: start times of 1, 1 and 3.5 wait 1, nothing
        // and 2.5 seconds. The first step waits even at time 0, while later steps with the same
        // time run together.
        if (!previousTime || gap > 0) co_await TimelineSeconds(gap);
        previousTime = step.startTime;
        // A step that fails must not cost the later ones: one of them may free the hero or end the level.
        engine::Guarded("a level script's step", [&] { Execute(step); });
    }
}

// A node with a timeline counts on that clock, so the steps keep pace with it; other nodes use
// ordinary seconds.
engine::Wait ObstacleTrigger::TimelineSeconds(float seconds) {
    return timeline ? timeline->Seconds(seconds) : Seconds(seconds);
}

// Without a delay the action is finished when this returns, and callers may rely on that. With one
// it runs in a routine of its own, which stopping `kQueueRoutine` does not end.
void ObstacleTrigger::Plan(float delay, void (ObstacleTrigger::*action)()) {
    if (delay > 0) {
        StartRoutine(RunAfter(delay, action));
    } else {
        (this->*action)();
    }
}

Routine ObstacleTrigger::RunAfter(float delay, void (ObstacleTrigger::*action)()) {
    co_await TimelineSeconds(delay);
    (this->*action)();
}

// Starts the steps of the wave that has just ended. True means that the wave is dealt with, even
// if it had no steps; false means that the last wave's steps are still running and nothing was
// started.
bool ObstacleTrigger::AfterWaveFinish(int waveID) {
    if (!afterWavaExecuteQuene) return true;
    if (isExecuteWaveQueneing) return false;

    engine::Log::Info(fmt::format("WAVELOG ID{}", waveID));
    // A new list, because these steps run by time while the shared queue keeps its saved order.
    // With steps for waves 1, 2 and 1, the end of wave 1 picks the first and the third.
    const ExecuteQueue steps = std::make_shared<std::vector<ExecuteConfig>>();
    for (const ExecuteConfig& step : *afterWavaExecuteQuene) {
        if (step.waveId != waveID) continue;
        VelkoLog::Log(fmt::format("wave FINNISH{}", waveID));
        steps->push_back(step);
    }
    SortBy(steps, &ExecuteConfig::startTime);
    StopRoutine(kWaveQueueRoutine);
    StartRoutine(kWaveQueueRoutine, ExecuteWaveQuene(steps));
    return true;
}

void ObstacleTrigger::AfterMonsterGenFinish(float delyTime) {
    ApplyFireAfterAll();
    Plan(delyTime, &ObstacleTrigger::DoPreGameMode);
    // Both queues use the same routine key, so what is left of the main queue is dropped before
    // the after-defence steps begin.
    StopRoutine(kQueueRoutine);
    StartRoutine(kQueueRoutine, ExecuteQuene(afterDefenseExecuteQuene));
}

void ObstacleTrigger::ApplyFireAfterAll() {
    if (needConfigFireEnable) PlayerControl::Instance()->EnableBulletEmitter(useFireAfterAll);
}

void ObstacleTrigger::OnTargetDie(const GameEvent& evt) {
    const auto& death = dynamic_cast<const MonsterDieEvent&>(evt);
    if (TargetNum == 0 || (!death.obstacleComp && !death.monsterCtrl)) return;

    // An obstacle's id is preferred when the event carries both, and the check above ensures that
    // one of them is there.
    const int id = death.obstacleComp ? death.obstacleComp->obstacleID : death.monsterCtrl->monsterID;
    for (int targetId : TargetIds) {
        // The count rises only for a listed id, and the hero is freed when it equals the target,
        // not when it passes it. With a target of 2, deaths of a listed, an unlisted and a listed
        // id count 1, 1 and 2.
        if (targetId != id || ++curKillNum != TargetNum) continue;
        Master::gameMode = Master::preGameMode;
        if (IsRunMode()) PlayerControl::Instance()->playerModelCtrl->PlayRunAni();
        return;
    }
}

void ObstacleTrigger::StopHero() {
    // Must come before the next line, which overwrites the mode that is being saved.
    Master::preGameMode = Master::gameMode;
    Master::gameMode = GameMode::Defense;
    PlayerControl::Instance()->playerAnimCtrl->playIdle(kStandingIdle);
}

bool ObstacleTrigger::IsRunMode() {
    return Master::gameMode == GameMode::NormalRun || Master::gameMode == GameMode::SplineRun;
}

void ObstacleTrigger::DoPreGameMode() {
    Master::gameMode = Master::preGameMode;
    if (!IsRunMode()) return;

    const Ref<PlayerControl> hero = PlayerControl::Instance();
    // On a reversed road the hero stands idle even in a run mode, so the run animation is kept for
    // the normal direction.
    if (GroundManager::IsRoadReversed()) {
        hero->playerAnimCtrl->playIdle(kStandingIdle);
    } else {
        hero->playerModelCtrl->PlayRunAni();
    }
}

// Ends the pause of `StopForAWhile`. Unlike `DoPreGameMode` it picks an animation whatever mode
// comes back.
void ObstacleTrigger::RoleStandStop() {
    Master::gameMode = Master::preGameMode;
    const Ref<PlayerModelController> model = PlayerControl::Instance()->playerModelCtrl;
    if (GroundManager::IsRoadReversed()) {
        model->playIdleAni(kStandingIdle);
    } else {
        model->PlayRunAni();
    }
}

void ObstacleTrigger::AwakeMonsters() { GameEventDispatcher::dispatcherEvent(node, MonsterAwakeEvent()); }

// The first two queues are run as they stand, so they must be in order of time. The after-wave
// queue mixes steps of several waves, whose times are counted separately; it is kept by id, and
// `AfterWaveFinish` sorts its picks by time.
void ObstacleTrigger::SortExecuteQuene() {
    SortBy(executeQuene, &ExecuteConfig::startTime);
    SortBy(afterDefenseExecuteQuene, &ExecuteConfig::startTime);
    SortBy(afterWavaExecuteQuene, &ExecuteConfig::ExecuteId);
}

// The counterpart of `CreatePaths`: position and rotation are local to the parent, and the node's
// name becomes the key by which steps find the path again.
std::vector<BaseMovePathInfo> ObstacleTrigger::GetAllMovePathInfos() const {
    std::vector<BaseMovePathInfo> records;
    for (const Ref<MonsterMovePathConfig>& config : node->GetAllInChildren<MonsterMovePathConfig>()) {
        BaseMovePathInfo& record = records.emplace_back();
        record.createPointName = config->node->Name();
        record.localCreatePos = config->node->LocalPosition();
        record.localCreateRot = config->node->LocalEuler();
        record.needDestroyWhenMoveEnd = config->needDestroyWhenMoveEnd;
        record.MoveType = config->type;
        record.Serialize(*config);
    }
    return records;
}

void ObstacleTrigger::DrawEditorGuides(EditorView& view) {
    if (engine::Platform::IsPlaying()) return;
    if (const auto box = Get<engine::BoxCollider>()) {
        view.DrawBox({}, node->Position() + box->Center(), box->Size(), Color::White());
    }
}

}  // namespace lumenar
