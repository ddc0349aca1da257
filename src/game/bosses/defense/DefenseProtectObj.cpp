/*
 * Runs the ward that the hero defends. Init picks his model, Step runs his timers, and OnHurt
 * takes health until he dies and the resurrection screen is shown. OnResurrect refills his health,
 * makes him immune for a moment and clears the monsters around him. Two animators,
 * muzhuangAnimator and the chosen model's, get the same triggers so that they act together.
 * undeadTime both blocks damage and makes the model blink.
 */
#include "game/bosses/defense/DefenseProtectObj.h"

#include "core/blackboard/GameDataManager.h"
#include "core/items/ItemID.h"
#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/bosses/defense/DefenseMissile.h"
#include "game/monsters/health/HPBarCtrl.h"
#include "game/run/flow/Master.h"
#include "ui/bridge/NXUIInterface.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<DefenseProtectObj> kRegistered;

constexpr float kFrozenSpeed = 0.00001f, kThawBelow = 0.1f;
constexpr float kSafeSeconds = 2;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kClearDelay = 1, kClearRange = 5;
constexpr float kBubbleSeconds = 2;

}  // namespace

void DefenseProtectObj::Describe(Type<DefenseProtectObj>& type) {
    type.Field("Health", &DefenseProtectObj::Health)
        .Field("hurtEffect", &DefenseProtectObj::hurtEffect)
        .Field("HPBar", &DefenseProtectObj::HPBar)
        .Field("muzhuangAnimator", &DefenseProtectObj::muzhuangAnimator)
        .Field("PlayerObjs", &DefenseProtectObj::PlayerObjs)
        .Field("cameraTrans_Step1", &DefenseProtectObj::cameraTrans_Step1)
        .Field("cameraTrans_Step2", &DefenseProtectObj::cameraTrans_Step2)
        .Field("korubaStartTrans", &DefenseProtectObj::korubaStartTrans)
        .Field("randTime", &DefenseProtectObj::randTime)
        .Field("hintArrowObj", &DefenseProtectObj::hintArrowObj)
        .Field("helpTextPos", &DefenseProtectObj::helpTextPos)
        .Field("helpTextShowCameraPos", &DefenseProtectObj::helpTextShowCameraPos)
        .Field("helpShowText", &DefenseProtectObj::helpShowText)
        .Field("helpTextSize", &DefenseProtectObj::helpTextSize)
        .Field("hurtShowText", &DefenseProtectObj::hurtShowText)
        .Field("hurtTextSize", &DefenseProtectObj::hurtTextSize)
        .Field("helpTime", &DefenseProtectObj::helpTime)
        .Field("resurrectEffect", &DefenseProtectObj::resurrectEffect)
        .Method("Init", &DefenseProtectObj::Init)
        .Method("OnHurt", &DefenseProtectObj::OnHurt)
        .Method("PlaySaveKorubaCG", &DefenseProtectObj::PlaySaveKorubaCG)
        .Method("PlayTutorialSaveKorubaCG", &DefenseProtectObj::PlayTutorialSaveKorubaCG);
}

Ref<engine::Camera> DefenseProtectObj::GetUICamera() {
    for (const Ref<engine::Camera>& camera : engine::Camera::All()) {
        if (camera->node->HasTag("UICamera")) return camera;
    }
    return nullptr;
}

void DefenseProtectObj::OnCreated() {
    instance = this;
    // Health is filled here and in OnResurrect. Init only shows it, so this must have run before.
    curHp = Health;
    if (hintArrowObj) hintArrowObj->SetActive(false);
    uiCamera = GetUICamera();
}

void DefenseProtectObj::Init() {
    if (HPBar) HPBar->SetInitValue(1, 1);
    ShowHealth();
    Timer = helpTimer = 0;
    isDead = isShowCG = false;

    // The list holds indices instead of nodes, so empty slots can be skipped while curPlayerIndex
    // still fits PlayerObjs.
    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(PlayerObjs); ++index) {
        if (PlayerObjs[index]) candidates.push_back(index);
    }
    // Without a model curPlayerAnimator is not set, and the methods that use it test for that.
    if (candidates.empty()) return VelkoLog::Log("The ward has no model");
    // Leaves out the role being played, so that the ward is not the hero's double, unless it is
    // the only model. This erases by value: with models 0, 1 and 2 and role 1, the choice is
    // between 0 and 2.
    if (candidates.size() > 1) std::erase(candidates, GameDataManager::getCurrentRoleIndex());
    curPlayerIndex = candidates[Random::Int(0, static_cast<int>(candidates.size()))];
    const Ref<Node> chosen = PlayerObjs[curPlayerIndex];
    chosen->SetActive(true);
    curPlayerAnimator = chosen->GetInChildren<engine::Animator>();
    // The unchosen models are destroyed, so from here on only the entry at curPlayerIndex may be
    // used.
    for (const Ref<Node>& model : PlayerObjs) {
        if (model && model != chosen) model->DestroyNow();
    }
}

void DefenseProtectObj::Step() {
    // This comes before the test for a running game, which would return during a pause and leave
    // the animators moving. In a cutscene their speeds are left alone.
    if (!isShowCG) FreezeWhilePaused();
    if (!Master::IsGameRun() || isDead) return;
    if (undeadTime > 0) CountSafetyDown();
    Timer += Time::Delta();
    if (Timer > randTime) CallForHelp();
    helpTimer += Time::Delta();
}

void DefenseProtectObj::FreezeWhilePaused() {
    const bool isPaused = Master::gameState == GameState::Pause;
    for (const Ref<engine::Animator>& animator : {muzhuangAnimator, curPlayerAnimator}) {
        if (!animator) continue;
        // Only a speed of exactly 1 is frozen, and only one below 0.1 is set back to 1, so an
        // animator running at another speed, such as 0.5, keeps it.
        if (isPaused && animator->speed == 1) animator->speed = kFrozenSpeed;
        if (!isPaused && animator->speed < kThawBelow) animator->speed = 1;
    }
}

void DefenseProtectObj::CountSafetyDown() {
    // Stopping at exactly 0 makes the comparison below come true on the last step, which leaves
    // the model visible whatever the blink says.
    undeadTime = std::max(undeadTime - Time::Delta(), 0.0f);
    UpdatePlayerActive(undeadTime == 0 || showMod());
}

bool DefenseProtectObj::showMod() const { return engine::PingPong(Time::Now(), kBlinkSeconds) > kBlinkSeconds / 2; }

void DefenseProtectObj::UpdatePlayerActive(bool show) {
    // The animator is set together with curPlayerIndex, so this test keeps the index from being
    // used before Init has chosen a model.
    if (curPlayerAnimator) PlayerObjs[curPlayerIndex]->SetActive(show);
}

void DefenseProtectObj::CallForHelp() {
    Timer = 0;
    // The gesture is drawn once for both animators, and set before the trigger so that it is in
    // place when the trigger fires.
    const int gesture = Random::Int(1, 3);
    for (const Ref<engine::Animator>& animator : {muzhuangAnimator, curPlayerAnimator}) {
        if (animator) animator->SetInt("Help_Ani_Id", gesture);
    }
    TriggerBoth("HelpTrigger");
}

void DefenseProtectObj::OnHurt(float damage) {
    // The lock drops a hurt that arrives while another is still being dealt with, and the health
    // test keeps the ward from dying twice.
    if (undeadTime > 0 || lockHurt || curHp <= 0) return;
    lockHurt = true;
    // Rounding up makes the smallest blow count: 0.2 takes one point.
    TakeHurt(engine::CeilToInt(damage));
    lockHurt = false;
}

void DefenseProtectObj::TakeHurt(int damage) {
    curHp = std::max(curHp - damage, 0);
    // The model's index is added to the first role's id, so PlayerObjs must be in the order of the
    // roles.
    MusicManager::PlayHurt(ItemID::Role1 + curPlayerIndex);
    // CanShowHurtText restarts the wait whenever it says yes, so it is no mere query, and its
    // place in the condition matters.
    if (CanShowHurtText() && !hurtShowText.empty())
        Say(hurtShowText[Random::Int(0, static_cast<int>(hurtShowText.size()))], hurtTextSize);
    if (hurtEffect) Instantiate(hurtEffect, node->Position(), Quat::Identity());
    ShowHealth();
    if (curHp > 0) return;
    isDead = true;
    HideHPBar();
    TriggerBoth("DeadTrigger");
    OnDie();
}

bool DefenseProtectObj::CanShowHurtText() {
    if (helpTimer <= 0) return false;
    // Step counts this up again while the game runs and the ward lives. With a helpTime of 3, the
    // next bubble can appear after a little more than three seconds.
    helpTimer = -helpTime;
    return true;
}

void DefenseProtectObj::Say(const std::string& text, float size) {
    if (helpTextPos && NXUIInterface::instance)
        NXUIInterface::instance->ShowMonsterWorld(helpTextPos->Position(), text, kBubbleSeconds, Vec3::One() * size, 0);
}

void DefenseProtectObj::ShowHealth() {
    if (HPBar) HPBar->SetValue(GetHPPercent());
}

void DefenseProtectObj::HideHPBar() {
    if (HPBar) HPBar->node->SetActive(false);
}

void DefenseProtectObj::TriggerBoth(std::string_view trigger) {
    if (muzhuangAnimator) muzhuangAnimator->SetTrigger(trigger);
    TriggerWard(trigger);
}

void DefenseProtectObj::TriggerWard(std::string_view trigger) {
    if (curPlayerAnimator) curPlayerAnimator->SetTrigger(trigger);
}

void DefenseProtectObj::OnDie() {
    if (NXUIInterface::instance) NXUIInterface::instance->ShowResurrect();
}

void DefenseProtectObj::OnResurrect() {
    // Step returns early for a dead ward, so the safety time set below would not run down without
    // this.
    isDead = false;
    curHp = Health;
    ShowHealth();
    TriggerBoth("IdleTrigger");
    undeadTime = kSafeSeconds;
    StartRoutine(ClearAround());
}

Routine DefenseProtectObj::ClearAround() {
    // This is half of the safety time, so the clearing starts while the ward still cannot be hurt.
    co_await Seconds(kClearDelay);
    if (resurrectEffect) Instantiate(resurrectEffect, node->Position(), Quat::Identity());
    // Each one is sent "OnHurt", and the bullets' message as well: that is the one a monster answers.
    co_await DestroyAround(node->Position(), kClearRange, LayerMask::Of("Monster"));
}

}  // namespace lumenar
