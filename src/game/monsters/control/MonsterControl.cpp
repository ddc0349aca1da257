/*
 * Carries a pooled monster from one life to the next and keeps its behaviour graphs supplied. The
 * graphs are gathered once, switched off, and stay so until Init has stopped them, written this
 * life's values into them and switched back on those that were on in the template. From then on
 * each frame only holds or releases them with the monsters' clock, while a waking event can reach
 * a sleeper. Going back to the pool and being destroyed both end in the same unregistering, which
 * also tells the wave.
 */
#include "game/monsters/control/MonsterControl.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/clocks/Clock.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "core/log/VelkoLog.h"
#include "game/bosses/drask/BossDraskStoneCtrl.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/monsters/control/MonsterManager.h"
#include "game/monsters/control/MonsterMoveComponents.h"
#include "game/monsters/control/MonsterVariables.h"
#include "game/monsters/health/HPBarCtrl.h"
#include "game/monsters/waves/BaseMonsterGenerator.h"
#include "game/run/flow/Master.h"
#include "game/run/flow/QualityManager.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {
namespace {

const Register<MonsterControl> kRegistered;

// The timeline made in OnCreated runs on this clock and StepFrame reads the same one, so a scale
// of 0 holds the graphs along with it.
constexpr std::string_view kClock = "Monster";

// Serves both the monster's own idle mover and the circuit at its stay place, either of which may
// be partway along from an earlier life.
void Rewind(ObstacleMoveComponent& mover) {
    mover.NeedReInit();
    mover.Reset(true);
}

}  // namespace

void WeakPointConfig::Describe(Type<WeakPointConfig>& type) {
    type.Field("weakPoints", &WeakPointConfig::weakPoints)
        .Field("HpPercent", &WeakPointConfig::HpPercent)
        .Field("weakPointHpPercent", &WeakPointConfig::weakPointHpPercent)
        .Field("hurtHpPercent", &WeakPointConfig::hurtHpPercent);
}

// Some of these names are also used as plain strings, such as "DoGameFinish" in GameFinish and
// "OnBulletHurt" in the bullets, so renaming a method means changing those strings too.
void MonsterControl::Describe(Type<MonsterControl>& type) {
    type.Field("monsterID", &MonsterControl::monsterID)
        .Field("monsterTrans", &MonsterControl::monsterTrans)
        .Field("monsterCenterTrans", &MonsterControl::monsterCenterTrans)
        .Field("HPTrans", &MonsterControl::HPTrans)
        .Field("dropItemPos", &MonsterControl::dropItemPos)
        .Field("attackTip", &MonsterControl::attackTip)
        .Field("targetCross", &MonsterControl::targetCross)
        .Field("anim", &MonsterControl::anim)
        .Field("idleMoveComponent", &MonsterControl::idleMoveComponent)
        .Field("HPBar", &MonsterControl::HPBar)
        .Field("hurtEffect", &MonsterControl::hurtEffect)
        .Field("specialHurtEffect", &MonsterControl::specialHurtEffect)
        .Field("showSpecialHurtEffectPos", &MonsterControl::showSpecialHurtEffectPos)
        .Field("throwStonePrefab", &MonsterControl::throwStonePrefab)
        .Field("throwMonsterPos", &MonsterControl::throwMonsterPos)
        .Field("modelSize", &MonsterControl::modelSize)
        .Field("isFly", &MonsterControl::isFly)
        .Field("freezTime", &MonsterControl::freezTime)
        .Field("bombRange", &MonsterControl::bombRange)
        .Field("bombDamage", &MonsterControl::bombDamage)
        .Field("selfBombType", &MonsterControl::selfBombType)
        .Field("normalRunAfterSpeed", &MonsterControl::normalRunAfterSpeed)
        .Field("defalutCheckWidth", &MonsterControl::defalutCheckWidth)
        .Field("needInitSelf", &MonsterControl::needInitSelf)
        .Field("health", &MonsterControl::health)
        .Field("attackforce", &MonsterControl::attackforce)
        .Field("showRate", &MonsterControl::showRate)
        .Field("showDis", &MonsterControl::showDis)
        .Field("attackDis", &MonsterControl::attackDis)
        .Field("hurtDistance", &MonsterControl::hurtDistance)
        .Field("isLookPlayer", &MonsterControl::isLookPlayer)
        .Field("towardSpeed", &MonsterControl::towardSpeed)
        .Field("isCheckRoadDis", &MonsterControl::isCheckRoadDis)
        .Field("isShowAni", &MonsterControl::isShowAni)
        .Field("dropPosition", &MonsterControl::dropPosition)
        .Field("dropSpeed", &MonsterControl::dropSpeed)
        .Field("hpScale", &MonsterControl::hpScale)
        .Field("flyPosId", &MonsterControl::flyPosId)
        .Field("isNeedAwake", &MonsterControl::isNeedAwake)
        .Field("AwakeDistance", &MonsterControl::AwakeDistance)
        .Field("walkAwakeDistance", &MonsterControl::walkAwakeDistance)
        .Field("afterMoveEndWaitTime", &MonsterControl::afterMoveEndWaitTime)
        .Field("HurtStillMove", &MonsterControl::HurtStillMove)
        .Field("dropType", &MonsterControl::dropType)
        .Field("dropItemId", &MonsterControl::dropItemId)
        .Field("dropItemNum", &MonsterControl::dropItemNum)
        .Field("isInvincible", &MonsterControl::isInvincible)
        .Field("isBoss", &MonsterControl::isBoss)
        .Field("bossType", &MonsterControl::bossType)
        .Field("renders", &MonsterControl::renders)
        .Field("onHitColor", &MonsterControl::onHitColor)
        .Field("weakPointCfg", &MonsterControl::weakPointCfg)
        .Field("WPPrefab", &MonsterControl::WPPrefab)
        .Field("bossCanBeHurt", &MonsterControl::bossCanBeHurt)
        .Method("SetWaveBorn", &MonsterControl::SetWaveBorn)
        .Method("ResetAnimationSpeed", &MonsterControl::ResetAnimationSpeed)
        .Method("OpenRoadLoop", &MonsterControl::OpenRoadLoop)
        .Method("CloseRoadLoop", &MonsterControl::CloseRoadLoop)
        .Method("DoGameFinish", &MonsterControl::DoGameFinish)
        .Method("SendEventByName", &MonsterControl::SendEventByName)
        .Method("OnBulletHurt", &MonsterControl::OnBulletHurt)
        .Method("OnSkillHit", &MonsterControl::OnSkillHit)
        .Method("OnSkillKilled", &MonsterControl::OnSkillKilled)
        .Method("OnForceKilled", &MonsterControl::OnForceKilled)
        .Method("SetInvincible", &MonsterControl::SetInvincible)
        .Method("SetCanBeHurt", &MonsterControl::SetCanBeHurt)
        .Method("ShowTargetCross", &MonsterControl::ShowTargetCross)
        .Method("ShowHurtSpecialEffect", &MonsterControl::ShowHurtSpecialEffect)
        .Method("RestoreHO", &MonsterControl::RestoreHO)
        .Method("ResetHighlightObject", &MonsterControl::ResetHighlightObject)
        .Method("HideWeakPoints", &MonsterControl::HideWeakPoints)
        .Method("DestroyAllWeakPoint", &MonsterControl::DestroyAllWeakPoint)
        .Method("ShowWeakPointTutotial", &MonsterControl::ShowWeakPointTutotial)
        .Method("DoDropLogic", &MonsterControl::DoDropLogic)
        .Method("AddDieCount", &MonsterControl::AddDieCount)
        .Method("RecycleAsset", &MonsterControl::RecycleAsset)
        .Method("RacycleAssetOutWave", &MonsterControl::RacycleAssetOutWave)
        .Method("Retire", &MonsterControl::Retire)
        .Method("InitTrackInfo", &MonsterControl::InitTrackInfo)
        .Method("GetRoadDistanceWithPlayer", &MonsterControl::GetRoadDistanceWithPlayer)
        .Method("GetLeadOnHero", &MonsterControl::GetLeadOnHero)
        .Method("InitRunAfter", &MonsterControl::InitRunAfter)
        .Method("RunAfter", &MonsterControl::RunAfter)
        .Method("RunForward", &MonsterControl::RunForward)
        .Method("UpdateAnimationSpeed", &MonsterControl::UpdateAnimationSpeed)
        .Method("UpdateMove", &MonsterControl::UpdateMove)
        .Method("MoveBack", &MonsterControl::MoveBack)
        .Method("IsJump", &MonsterControl::IsJump)
        .Method("GetPlayerCurSpeed", &MonsterControl::GetPlayerCurSpeed)
        .Method("GetMonsterCurSpeed", &MonsterControl::GetMonsterCurSpeed)
        .Method("AddMonsterPosFix", &MonsterControl::AddMonsterPosFix)
        .Method("RemoveMonsterPosFix", &MonsterControl::RemoveMonsterPosFix)
        .Method("ThrowLittlrMonster", &MonsterControl::ThrowLittlrMonster);
}

void MonsterControl::OnCreated() {
    // Only a boss gets outlines, and only above the low graphics level; for the others hos stays
    // empty.
    if (!renders.empty() && isBoss && !QualityManager::lowGraphicsLevel) {
        for (Ref<engine::Renderer> renderer : renders) hos.push_back(renderer->node->Add<engine::OutlineFlash>());
    }
    FadeShader = engine::Shader::Find("Custom/DeadFadeout");
    self = node;
    curHealth = health;
    obstacleLayer = LayerMask::Of({"Obstacle", "Monster"});
    // The clip player is looked up only when the template names none, and the timeline is set up
    // only in that case.
    if (!anim && (anim = monsterTrans->Get<engine::ClipPlayer>())) {
        timeline = monsterTrans->Get<engine::Timeline>();
        if (!timeline) {
            timeline = monsterTrans->Add<engine::Timeline>();
            timeline->clockName = kClock;
        }
    }
    oriModelScale = monsterTrans->WorldScale();
    for (Ref<engine::BehaviourGraph> graph : node->GetAll<engine::BehaviourGraph>()) {
        // The switch is noted before it is turned off; the other way round each graph would be
        // remembered as off and ResetAiFSMsEnable would never start one. Being off until Init also
        // keeps a graph from running on values that haven't been written yet.
        aiFSMs.push_back({graph, graph->IsEnabled()});
        graph->SetEnabled(false);
    }
    if (needInitSelf) {
        Init();
        // Init leaves the model switched off, so a monster that prepares itself must show it here.
        monsterTrans->SetActive(true);
    }
}

void MonsterControl::OnEnabled() { ListenForWaking(); }

void MonsterControl::OnDisabled() {
    GameEventDispatcher::removeListener(MonsterAwakeEvent::name, {this, &MonsterControl::OnFindPlayer});
    // The pool switches off the monster's own node, whoever put it there.
    if (!node->IsActiveSelf()) Unregister();
}

// A monster that was pooled and is destroyed later comes through Unregister twice, so whatever is
// called there must bear repeating.
void MonsterControl::OnDestroyed() { Unregister(); }

void MonsterControl::Unregister() {
    HideBossHealth();
    const Ref<MonsterManager> registry = MonsterManager::Instance();
    // Without a registry the wave isn't told either; only the boss's health display is hidden by
    // then.
    if (!registry) return;
    registry->RemoveMonster(this);
    // However it left, its wave must not wait for it.
    AddDieCount();
}

// The order matters: old graphs are stopped first, then target, health and attack are settled,
// then FeedGraphs copies them into the graphs, and only near the end are the graphs switched on.
// Starting them sooner would let their first state read the last life's numbers. The loop count is
// ignored.
void MonsterControl::Init(const BaseMonsterGenerator* monsterGenerator, Ref<Node> target, int /*looptimes*/) {
    if (const Ref<MonsterManager> registry = MonsterManager::Instance()) registry->RegMonster(this);
    // A monster that went back to the pool without dying (its piece was put back) must still start afresh: graphs
    // from their first state, and no weak points or screen place of its last life.
    StopGraphs();
    HideWeakPoints();
    RemoveMonsterPosFix();
    skillHurtProtectedTime = 0;
    hadPaused = false;
    enemyTrackInfo.reset();
    ResetAnimationSpeed(1);
    // Its placement may ask for sleep only after the pool switched it on, when it did not listen yet.
    ListenForWaking();

    // Position and rotation go back to zero, but the scale is handed back as it is, so a resized
    // model keeps its size.
    monsterTrans->SetLocalPose({}, Quat::Identity(), monsterTrans->LocalScale());
    monsterTrans->SetActive(false);
    InitTarget(target);

    if (monsterGenerator) {
        health = monsterGenerator->health;
        curHealth = monsterGenerator->health;
        attackforce = monsterGenerator->attackforce;
    } else {
        // Without a generator the monster's own health field counts as full health.
        curHealth = health;
    }
    FeedGraphs();
    if (attackTip) attackTip->SetActive(false);

    if (idleMoveComponent) {
        Rewind(*idleMoveComponent);
        if (monsterGenerator) idleMoveComponent->SetMoveSpeed(monsterGenerator->speed);
    }
    if (monsterGenerator) movespeed = monsterGenerator->speed;
    if (anim) {
        // Clips are wound back as well, or a reused monster would begin in the middle of its last
        // movement.
        for (const auto& state : anim->States()) {
            state->speed = 1;
            state->time = 0;
        }
    }
    // Comes after health is settled, since the bar's levels are worked out from it.
    InitHealthBar();
    // StopGraphs has set restartOnEnable, so switching them on here begins from the first state.
    ResetAiFSMsEnable();
    needResumeTargetProgress = false;
    hadRunAfteredInCurFrame = false;
    if (isBoss) ShowBossHealth();
}

// The hero must exist by now even when a target is passed, because the stay places are read from
// it. With no target the monster goes for the hero.
void MonsterControl::InitTarget(Ref<Node> target) {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    targetTrans = target ? target : hero->node;
    SetFsmGameObject(monster_graph::kTarget, targetTrans);

    // flyPosId counts from 1, and 0 or less means no place. With three places the ids 1 to 3 are
    // good and 3 picks index 2; a 4 is passed over like a 0.
    if (flyPosId <= 0 || flyPosId > std::ssize(hero->FlyMonsterStayPoses)) return;
    const Ref<Node> place = hero->FlyMonsterStayPoses[flyPosId - 1];
    SetFsmGameObject(monster_graph::kStayPosition, place);
    const Ref<MonsterIdleMoveComponent> circuit = place ? place->Get<MonsterIdleMoveComponent>() : nullptr;
    // A place without a circuit is still handed over as the stay position; only the path is left
    // out.
    if (!circuit) return;
    Rewind(*circuit);
    SetFsmObject("围绕路径", circuit);
}

// Copies the settings once per life. A field changed later doesn't reach the graphs by itself and
// has to be set on them separately. The strings are the graphs' variable names and must match them
// to the letter.
void MonsterControl::FeedGraphs() {
    // Current and full health are equal at this point, as Init has just set both.
    SetFsmFloat(monster_graph::kHealth, curHealth);
    SetFsmFloat("最大血量", health);
    SetFsmFloat("攻击力", static_cast<float>(attackforce));
    SetFsmBool("看向玩家", isLookPlayer);
    SetFsmFloat("受伤距离", hurtDistance);
    SetFsmFloat("朝向速度", towardSpeed);
    SetFsmBool("检测道路距离", isCheckRoadDis);
    SetFsmFloat("出场距离", showDis);
    SetFsmVector3("下落位置", dropPosition);
    SetFsmFloat("下落速度", dropSpeed);
    SetFsmBool("是否出场", isShowAni);
    SetFsmFloat("僵直时间", freezTime);
    SetFsmBool("要不要被惊醒", isNeedAwake);
    SetFsmFloat("行走惊醒距离", walkAwakeDistance);
    SetFsmFloat("走完路线后等待时间", afterMoveEndWaitTime);
    SetFsmBool("受伤继续移动", HurtStillMove);
    SetFsmFloat("攻击距离", attackDis);
}

// Uses the bar the monster has, or else borrows one from PlayerAttackCtrl and makes this monster
// its master. The borrowed bar is kept in HPBar, so the next life takes the first branch as long
// as nothing clears it.
void MonsterControl::InitHealthBar() {
    if (HPBar) {
        HPBar->Init();
        HPBar->SetHPLevels(health);
        HPBar->SetInitValue(1, 1);
    } else {
        const Ref<PlayerAttackCtrl> source = PlayerAttackCtrl::Instance();
        const Ref<Node> bar = source ? source->GetHpBar() : nullptr;
        // No bar to be had is no error: the monster goes on with HPBar null, so other code has to
        // test it.
        if (!bar) return;
        HPBar = bar->Get<HPBarCtrl>();
        HPBar->Init();
        HPBar->SetHPLevels(health);
        HPBar->SetMaster(this, 1);
    }
    // Either way the bar starts hidden, and showing it is left to others.
    HPBar->node->SetActive(false);
}

// Only the second pair of tests decides the outcome, whatever the first pair did.
void MonsterControl::StepFrame() {
    // The protection runs down only during the run, so a break doesn't use it up. The last step
    // may take it a little below zero, so test it with > 0 and not against 0.
    if (Master::IsGameRun() && skillHurtProtectedTime > 0) skillHurtProtectedTime -= Time::Delta();
    // Cleared every frame, so the mark holds for one frame at most.
    hadRunAfteredInCurFrame = false;

    // Out of the run the graphs are held, and the running clock lets them go again at once: only the clock holds
    // them, and through a cut-scene or the hero's death they go on.
    const bool isRunning = Master::IsGameRun();
    if (!isRunning && !hadPaused && !aiFSMs.empty()) {
        SetGraphsPaused(true);
    } else if (isRunning && hadPaused) {
        SetGraphsPaused(false);
    }
    const bool isStopped = engine::Clock::Named(kClock).Scale() == 0;
    // With the clock at 0 during the run, the tests above release held graphs and this one holds
    // them again within the same step. After both pairs hadPaused equals isStopped in every case.
    if (isStopped && !hadPaused) {
        SetGraphsPaused(true);
    } else if (!isStopped && hadPaused) {
        SetGraphsPaused(false);
    }

    // The first shot of a fire wave is what wakes sleepers.
    if (isNeedAwake && !isAwaked) PlayerControl::Instance()->ResetFireWave();
}

// The flag is kept so that StepFrame writes to the graphs only when something changes. It must be
// set together with them: alone, it would make StepFrame skip a hold or a release.
void MonsterControl::SetGraphsPaused(bool isPaused) {
    for (const AiFSMConfig& config : aiFSMs) config.aiFSM->paused = isPaused;
    hadPaused = isPaused;
}

void MonsterControl::ListenForWaking() {
    if (isNeedAwake) GameEventDispatcher::addListener(MonsterAwakeEvent::name, {this, &MonsterControl::OnFindPlayer});
}

void MonsterControl::OnFindPlayer(const EventSender& sender, const GameEvent&) {
    // With both nodes gone there is nothing left to wake, so it stops listening.
    if (!monsterTrans && !self) {
        GameEventDispatcher::removeListener(MonsterAwakeEvent::name, {this, &MonsterControl::OnFindPlayer});
        return;
    }
    // A sender that isn't a node gives null here, and the event is then ignored.
    const Ref<Node> source = sender.To<Ref<Node>>().value_or(nullptr);
    if (!source || !monsterTrans) return;
    // The distance runs from the sender to the model, and a monster exactly at AwakeDistance still
    // wakes. Once awake it ignores further events.
    if (Distance(source->Position(), monsterTrans->Position()) > AwakeDistance || isAwaked) return;
    isAwaked = true;
    SetFsmBool(monster_graph::kAwoken, true);
    if (idleMoveComponent) idleMoveComponent->enabled = true;
}

// Like the other setters it writes to every graph, switched on or not. Init relies on this, since
// it fills the graphs while they are all off.
void MonsterControl::SetFsmGameObject(std::string_view valueName, Ref<Node> value) {
    for (const AiFSMConfig& config : aiFSMs) config.aiFSM->SetNode(valueName, value);
}

void MonsterControl::SetFsmObject(std::string_view valueName, Ref<engine::Object> value) {
    for (const AiFSMConfig& config : aiFSMs) config.aiFSM->SetObject(valueName, value);
}

void MonsterControl::SetFsmFloat(std::string_view valueName, float value) {
    for (const AiFSMConfig& config : aiFSMs) config.aiFSM->SetFloat(valueName, value);
}

void MonsterControl::SetFsmBool(std::string_view valueName, bool value) {
    for (const AiFSMConfig& config : aiFSMs) config.aiFSM->SetBool(valueName, value);
}

void MonsterControl::SetFsmVector3(std::string_view valueName, Vec3 value) {
    for (const AiFSMConfig& config : aiFSMs) config.aiFSM->SetVector(valueName, value);
}

// Unlike the setters, an event goes only to graphs that are switched on; one sent before
// ResetAiFSMsEnable has run reaches none.
void MonsterControl::SendEventByName(const std::string& eventname) {
    for (const AiFSMConfig& config : aiFSMs) {
        if (config.aiFSM->IsEnabled()) config.aiFSM->SendEvent(eventname);
    }
}

// A graph that was off in the template stays off here and needs something else to start it.
void MonsterControl::ResetAiFSMsEnable() {
    for (const AiFSMConfig& config : aiFSMs) config.aiFSM->SetEnabled(config.oriEnable);
}

// More than a pause: a held graph is to go on later, while these are to begin again at their first
// state. The values written before stay the caller's concern, which is why Init feeds them anew.
void MonsterControl::StopGraphs() {
    for (const AiFSMConfig& config : aiFSMs) {
        config.aiFSM->restartOnEnable = true;
        config.aiFSM->Stop();
        config.aiFSM->SetEnabled(false);
    }
}

// Sets the same speed on every clip, so differences between clips are lost. Without a clip player
// it does nothing.
void MonsterControl::ResetAnimationSpeed(float speed) {
    if (!anim) return;
    for (const auto& state : anim->States()) state->speed = speed;
}

// The loop belongs to the ground as a whole, not to this monster: it stays open after the monster
// is gone until CloseRoadLoop or other code ends it.
void MonsterControl::OpenRoadLoop() { GroundManager::Instance()->RoadLoop = true; }

void MonsterControl::CloseRoadLoop() { GroundManager::Instance()->RoadLoop = false; }

// Pausing is barred at once, not after the delay, and nothing here allows it again. The choice
// about the closing scene waits in a field because the delayed call goes by name and passes no
// argument; a second call before the delay is over replaces it.
void MonsterControl::GameFinish(float delay, bool dontShowFinishCG) {
    Master::canPause = false;
    DontShowFinishCG = dontShowFinishCG;
    CallAfter("DoGameFinish", delay);
}

void MonsterControl::DoGameFinish() { LevelModelManager::Instance()->OnLevelEnd(DontShowFinishCG); }

void MonsterControl::ThrowLittlrMonster() {
    VelkoLog::Log("扔小怪");
    // A clip's event may reach a monster that has nothing to throw, or no place to throw it from.
    if (!throwStonePrefab || !throwMonsterPos) return;
    // The template must carry a BossDraskStoneCtrl, as the result of Get is used untested.
    const Ref<Node> stone = Instantiate(throwStonePrefab, throwMonsterPos->Position(), throwMonsterPos->Rotation());
    // The stone may outlast its thrower, so the callback holds a Ref and tests it instead of
    // keeping a bare this.
    stone->Get<BossDraskStoneCtrl>()->Init({}, [thrower = Ref<MonsterControl>(this)] {
        if (thrower) thrower->OnStoneDestroy();
    });
}

// The end of a stone is only logged and changes nothing in the monster.
void MonsterControl::OnStoneDestroy() { VelkoLog::Log("OnStoneDestroy"); }

}  // namespace lumenar
