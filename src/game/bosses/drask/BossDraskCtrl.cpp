/*
 * Runs Drask's chase as a state machine that shares `stats`, `AttackID` and `health` with the base
 * class. A fighting step asks for the lead, runs the timer or the stones of the attack, checks his
 * health, and only then prepares or starts an attack. The mover eases the real lead towards the
 * wanted one in its own update, and the receiver on the model feeds clip events back as the start,
 * the beam and the end of an attack. His fall leads through the cut-scene to the end of the level.
 */
#include "game/bosses/drask/BossDraskCtrl.h"

#include "core/blackboard/GameDataManager.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "game/bosses/drask/BossDraskStoneCtrl.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/skills/PlayerAttackCtrl.h"
#include "game/run/flow/GameControl.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/streaming/GroundManager.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/bridge/PanelNames.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar {
namespace {

const Register<BossDraskMoveCtrl, BossDraskCtrl, BossDraskAnimReceiver> kRegistered;

constexpr int kTutorialLevel = 2;

}  // namespace

void BossDraskMoveCtrl::Describe(Type<BossDraskMoveCtrl>& type) {
    type.Field("distanceChangeSpeed", &BossDraskMoveCtrl::distanceChangeSpeed);
}

void BossDraskMoveCtrl::OnUpdate() {
    if (!Master::IsGameRun()) return;
    // Closes a share of the remaining gap: at a speed of 0.5 and a frame of 0.02 s that is 0.01,
    // so a lead of 20 with a target of 10 becomes 19.9. The clamp keeps a very long frame from
    // overshooting the target.
    curDistance = Lerp(curDistance, targetDistance, Clamp01(Time::Delta() * distanceChangeSpeed));
    UpdateMove(curDistance, 1);
}

void BossDraskMoveCtrl::SetDistance(float dis, bool isInit) {
    targetDistance = dis;
    if (isInit) curDistance = dis;
}

void BossDraskCtrl::Describe(Type<BossDraskCtrl>& type) {
    type.Field("FinishedCGPrefab", &BossDraskCtrl::FinishedCGPrefab)
        .Field("completeCameraAnimID", &BossDraskCtrl::completeCameraAnimID)
        .Field("tutorialAttackID", &BossDraskCtrl::tutorialAttackID)
        .Field("tutorialAPCorssID", &BossDraskCtrl::tutorialAPCorssID)
        .Field("shakeCamInterval", &BossDraskCtrl::shakeCamInterval)
        .Field("shakeCamIntensity", &BossDraskCtrl::shakeCamIntensity)
        .Field("shakeCamLength", &BossDraskCtrl::shakeCamLength)
        .Field("attackPrepareTime", &BossDraskCtrl::attackPrepareTime);
}

void BossDraskCtrl::OnEnabled() {
    BossDraskBase::OnEnabled();
    moveCtrl = Get<BossDraskMoveCtrl>();
    // The mover stays off until `UpdateShowAnim` has given it a distance to start from.
    moveCtrl->SetEnabled(false);
    RecoverTime();
    Get<Character>()->isReverse = true;
    GameEventDispatcher::addListener(CharacterDieEvent::Name, {this, &BossDraskCtrl::OnCharacterDie});
    // The level is asked for only in a level run. The tutorial also needs the interface, which
    // shows its guide; without it the fight goes by the normal choice of attacks.
    isShowTutorial = GameControl::IsLevelRun() && LevelModelManager::Instance()->levelID == kTutorialLevel && NXUIInterface::instance;
}

void BossDraskCtrl::OnDestroyed() {
    // Has to name the same object and method as the call that added the listener.
    GameEventDispatcher::removeListener(CharacterDieEvent::Name, {this, &BossDraskCtrl::OnCharacterDie});
}

void BossDraskCtrl::Step() {
    if (!Master::IsGameRun()) return;
    switch (stats) {
        case DraskStats::初始: return CheckShow();
        case DraskStats::出场: return UpdateShowAnim();
        case DraskStats::靠近: return MoveToPlayer();
        case DraskStats::受伤: return UpdateMove(HurtDistance);
        case DraskStats::死亡:
        case DraskStats::停止: return;
        // Takes the five fighting states: moving, preparing, casting, striking and throwing. The
        // hurt state above only keeps its distance; the end of the hurt clip leads out of it.
        default: return UpdateFight();
    }
}

void BossDraskCtrl::UpdateShowAnim() {
    if (IsAppearing() || !PlayerControl::Instance()->attackCtrl->isEnableWeapon) return;
    stats = DraskStats::靠近;
    moveCtrl->SetEnabled(true);
    // Sets the present lead as well as the target; otherwise the lead would ease up from its old
    // value, 0 at first.
    moveCtrl->SetDistance(NormalDistance, true);
    // The fight lasts as long as he stands, so the road repeats its last piece until he falls. He is no monster, and
    // only a monster's graph can ask for the loop.
    GroundManager::Instance()->RoadLoop = true;
}

void BossDraskCtrl::MoveToPlayer() {
    if (!IsAtNormalDistance()) return;
    stats = DraskStats::移动;
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (!hero->character->isRunBack) hero->RunBackAndFreeShoot();
}

void BossDraskCtrl::UpdateFight() {
    // A hero in defense mode is sent back to retreating and shooting, tested on each step in which
    // Drask merely moves.
    if (stats == DraskStats::移动 && Master::gameMode == GameMode::Defense) PlayerControl::Instance()->RunBackAndFreeShoot();
    // The calls below can change `stats`. The copy keeps the whole step on the state it began
    // with, and shows afterwards whether that state has ended.
    const DraskStats state = stats;
    UpdateMove(WantedDistance());
    switch (state) {
        case DraskStats::释放技能:
        case DraskStats::近身攻击: UpdateSkillCastTime(); break;
        case DraskStats::投掷石块: UpdateStones(); break;
        default: break;
    }
    UpdateHealth();
    // Fallen in this step, he prepares nothing more.
    if (stats != state) return;
    // Both tests read the copy, so an attack prepared in this step is checked in the next one at
    // the earliest.
    if (state == DraskStats::移动) CheckAttackPrepare();
    if (state == DraskStats::攻击准备) CheckAttack();
}

void BossDraskCtrl::UpdateMove(float distance) {
    moveCtrl->SetDistance(distance, false);
    UpdateShakeCamera();
}

// Counts only while he is hurt or fighting, since `UpdateMove` is its one caller; his approach
// does not shake the camera.
void BossDraskCtrl::UpdateShakeCamera() {
    shakeCamTimer += Time::Delta();
    if (shakeCamTimer <= shakeCamInterval) return;
    shakeCamTimer = 0;
    CameraFollow::Instance->ShakeCamera(shakeCamLength, shakeCamIntensity);
}

// The floor is `deadHealth` and not zero: with a floor of 10, a health of 10 already counts as
// fallen, and one of 3 is raised to 10.
void BossDraskCtrl::UpdateHealth() {
    ShowHealth();
    if (health > deadHealth) return;
    health = deadHealth;
    OnBossDead();
}

void BossDraskCtrl::ShowHealth() const {
    if (!NXUIInterface::instance) return;
    NXUIInterface::instance->UpdateBossBlood(health, Health);
    // The boss report above draws nothing; the run screen's boss bar is what shows the player his health.
    NXUIInterface::instance->SetBossHealth(health, Health, BossType::Boss1);
}

int BossDraskCtrl::GetAttackIDByHealthPercent() const {
    return isShowTutorial ? tutorialAttackID : BossDraskBase::GetAttackIDByHealthPercent();
}

AttackPointData BossDraskCtrl::ChooseAttackPoints() {
    if (!isShowTutorial) return BossDraskBase::ChooseAttackPoints();
    if (NXUIInterface::instance) NXUIInterface::instance->ShowBossGuidUI();
    // The tutorial asks for its crosses by their own id, while the base looks them up by the
    // attack.
    return attackPointCtrl->GetSet(tutorialAPCorssID);
}

void BossDraskCtrl::OnAttackAnimStart(int attackId) {
    BossDraskBase::OnAttackAnimStart(attackId);
    if (attackId == kMelee) SlowTime();
}

void BossDraskCtrl::OnAttackAnimEnd() {
    BossDraskBase::OnAttackAnimEnd();
    // Only a strike had its pace changed by `SlowTime`, so only a strike restores it here and
    // takes its crosses down.
    if (AttackID != kMelee) return;
    HideAttackPointCross();
    RecoverTime();
}

void BossDraskCtrl::CreateLaser() {
    // Hurt during a strike or a throw, he has no beam to show; only a broken cast goes on to the
    // harmless one below.
    if (stats == DraskStats::受伤 && AttackID != kCastSkill) return;
    // Hurt, he shows his beam and misses. Fallen, he hurts no one either: his clip may still reach its beam while his
    // finishing scene plays.
    if (stats == DraskStats::受伤 || stats == DraskStats::死亡) return ShowLaser();
    BossDraskBase::CreateLaser();
}

// Breaking the crosses can bring him down to `deadHealth` but does not fell him here: that is left
// to `UpdateHealth` in a later fighting step. The pace is restored because a broken strike may
// still be running at its own speed.
void BossDraskCtrl::GetHurtAfterAttackPointDestroyed() {
    BossDraskBase::GetHurt();
    health = std::max(health, deadHealth);
    ShowHealth();
    RecoverTime();
    // Must come before the flag is cleared, because `CloseGuide` does nothing once the tutorial is
    // off.
    CloseGuide();
    isShowTutorial = false;
}

void BossDraskCtrl::HideAttackPointCross() {
    BossDraskBase::HideAttackPointCross();
    CloseGuide();
}

// Stretches the strike over the time of its crosses: a duration of 4 gives a speed of 0.25, so a
// clip of one second takes four. A duration below 1 speeds it up instead.
void BossDraskCtrl::SlowTime() {
    // A set without a duration leaves the strike at its own pace rather than at an endless speed.
    if (attackPointData.duration > 0) bossAnim->speed = 1 / attackPointData.duration;
}

void BossDraskCtrl::RecoverTime() { bossAnim->speed = 1; }

void BossDraskCtrl::CloseGuide() const {
    if (isShowTutorial && NXUIInterface::instance) NXUIInterface::instance->CloseBossGuidUI();
}

void BossDraskCtrl::OnCharacterDie(const EventSender& sender, const GameEvent&) {
    // Other characters' deaths arrive here too. A sender that is no `PlayerControl` becomes null
    // and so does not match the hero.
    if (sender.To<Ref<PlayerControl>>().value_or(nullptr) == PlayerControl::Instance()) CloseGuide();
}

void BossDraskCtrl::OnBossDead() {
    CameraFollow::Instance->completeAnimID = completeCameraAnimID;
    if (NXUIInterface::instance) NXUIInterface::instance->HideBossHealth();
    // The level ends with the cut-scene, and no button may resume the run meanwhile.
    if (GameControl::IsLevelRun() && UIManager::instance) UIManager::instance->HidePanel(PanelNames::GameRun());
    const int role = GameDataManager::getCurrentRoleIndex();
    // With three templates, roles 0 to 2 have a scene. For any other role `PlayFinish` gets null
    // and goes straight on to the end, so the level still finishes.
    const bool hasCutScene = role >= 0 && role < std::ssize(FinishedCGPrefab);
    if (!hasCutScene) {
        VelkoLog::Error(fmt::format("生成结束CG动画出错！ FinishedCGPrefab : {} templates RoleID : {}", FinishedCGPrefab.size(), role));
    }
    PlayFinish(hasCutScene ? FinishedCGPrefab[role] : nullptr);
}

void BossDraskCtrl::OnVictoryCGEnd() {
    // Stones that outlive him would go on seeking the hero, so they are removed before the fight
    // is wound up. Empty entries are skipped.
    for (const Ref<BossDraskStoneCtrl>& stone : stoneCtrls) {
        if (stone) stone->node->Destroy();
    }
    GroundManager::Instance()->RoadLoop = false;
    BossDraskBase::OnVictoryCGEnd();
    if (!GameControl::IsLevelRun()) return;
    // His levels' goal is a boss goal, which counts this cell, and their road has no end to reach while it loops: so
    // his fall ends the level, and the cut-scene takes the place of the level's own finish.
    GameDataManager::addVal(G_DataType::Kill_NPC_Batter, 1);
    // Comes after the count above, so that the boss goal is already met when the level ends.
    LevelModelManager::Instance()->OnLevelEnd(/*dontShowFinishCG=*/true);
}

void BossDraskAnimReceiver::Describe(Type<BossDraskAnimReceiver>& type) {
    type.Field("bossCtrl", &BossDraskAnimReceiver::bossCtrl)
        .Field("deadAudio", &BossDraskAnimReceiver::deadAudio)
        .Field("roarAudio", &BossDraskAnimReceiver::roarAudio)
        .Method("DoAttack", &BossDraskAnimReceiver::DoAttack)
        .Method("StartAttack", &BossDraskAnimReceiver::StartAttack)
        .Method("DoHurt", &BossDraskAnimReceiver::DoHurt)
        .Method("EndAttack", &BossDraskAnimReceiver::EndAttack)
        .Method("EndHurt", &BossDraskAnimReceiver::EndHurt)
        .Method("CreateLaser", &BossDraskAnimReceiver::CreateLaser)
        .Method("PlayDeadAudio", &BossDraskAnimReceiver::PlayDeadAudio)
        .Method("PlayRoarAudio", &BossDraskAnimReceiver::PlayRoarAudio);
}

void BossDraskAnimReceiver::DoAttack(int attackId) {
    VelkoLog::Log(fmt::format("DoAttack : {}", attackId));
    // The id comes from the clip's event here, whereas `StartAttack` passes the attack that he has
    // chosen.
    bossCtrl->OnAttackAnimStart(attackId);
}

void BossDraskAnimReceiver::DoHurt(int damage) {
    // His clip can still reach its hit after he has fallen, and must not hurt the hero then.
    if (bossCtrl->stats == DraskStats::死亡) return;
    CameraFollow::Instance->MediumCameraShake();
    GameEventDispatcher::dispatcherEvent(this, CharacterGetHurtEvent(static_cast<float>(damage), false));
    if (bossCtrl->AttackID == BossDraskCtrl::kMelee && NXUIInterface::instance) NXUIInterface::instance->PlayBossAttact();
}

}  // namespace lumenar
