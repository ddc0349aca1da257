/*
 * Runs an ally that fights beside the hero for a limited time, and a hostage whose death ends the
 * run. On each step the ally ages, announces its end, and moves through its states: it idles,
 * searches for a monster, chases it, strikes, and rests or chases again. Strike only starts the
 * attack clip; the damage is dealt in DoAttack, which HelpNPCAnimReceiver can also pass on. While
 * the game is not running, the clips and the agent are held and the lifetime stands still.
 */
#include "game/run/npc/HelpNPCController.h"

#include "core/items/ItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/NavigationAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/models/HeroAnimation.h"
#include "game/run/flow/Master.h"

namespace lumenar {
namespace {

using enum MechNpcStats;
using engine::Camera;

const Register<HelpNPCController, HelpNPCAnimReceiver, HostageControl> kRegistered;

constexpr int kFirstMech = 1100, kFirstWeapon = 850;
constexpr float kCountdownSeconds = 5, kBlinkSeconds = 4, kBlinkPeriod = 0.2f;
constexpr float kClipEnd = 0.95f;

// The margin applies at the left, right and top only: a point at x = 0.1 is rejected, while one at
// x = 0.5 and slightly below the frame passes. Without a main camera nothing counts as visible, so
// Search finds no target.
bool IsOnScreen(Vec3 position) {
    constexpr float kMargin = 0.15f;
    if (!Camera::Main()) return false;
    const Vec3 point = Camera::Main()->WorldToViewport(position);
    // A point behind the camera projects mirrored into the frame; it is not on screen.
    return point.z > 0 && point.x > kMargin && point.x < 1 - kMargin && point.y < 1 - kMargin;
}

}  // namespace

void HelpNPCController::Describe(Type<HelpNPCController>& type) {
    type.Field("helpNpcType", &HelpNPCController::helpNpcType)
        .Field("anim", &HelpNPCController::anim)
        .Field("lifeTime", &HelpNPCController::lifeTime)
        .Field("searchRange", &HelpNPCController::searchRange)
        .Field("AttackRange", &HelpNPCController::AttackRange)
        .Field("AttackCDTime", &HelpNPCController::AttackCDTime)
        .Field("damage", &HelpNPCController::damage)
        .Field("WaitTime", &HelpNPCController::WaitTime)
        .Field("weaponParts", &HelpNPCController::weaponParts)
        .Field("dieEffect", &HelpNPCController::dieEffect)
        .Field("attackEffect", &HelpNPCController::attackEffect)
        .Field("normalMechModel", &HelpNPCController::normalMechModel)
        .Field("advanceMechModel", &HelpNPCController::advanceMechModel)
        .Field("disabletype", &HelpNPCController::disabletype)
        .Field("leftTimeAnim", &HelpNPCController::leftTimeAnim)
        .Field("renders", &HelpNPCController::renders)
        .Field("atkAudios", &HelpNPCController::atkAudios)
        .Field("PauseUpdate", &HelpNPCController::PauseUpdate)
        .Method("Init", &HelpNPCController::Init)
        .Method("StartAutoAttack", &HelpNPCController::StartAutoAttack)
        .Method("DoAttack", &HelpNPCController::DoAttack)
        .Method("OnHurt", &HelpNPCController::OnHurt)
        .Method("playSucessAni", &HelpNPCController::playSucessAni);
}

// The agent stays off until the first chase. Its own speed is remembered because SetFrozen may set
// it to zero, and its stopping distance makes it halt where a strike can begin.
void HelpNPCController::OnCreated() {
    instance = this;
    if ((agent = Get<engine::NavigationAgent>())) {
        agent->SetEnabled(false);
        agent->stoppingDistance = AttackRange;
        oriMoveSpeed = agent->speed;
    }
    if (leftTimeAnim) leftTimeAnim->node->SetActive(false);
    if (attackEffect) attackEffect->SetActive(false);
}

// The model is chosen first, since that can replace `anim`. The opening state fires no trigger;
// StepState moves on to idling once the current clip is nearly over.
void HelpNPCController::Init(int index) {
    ChooseModel(index);
    EnterState(开场);
    lifeTimer = 0;
}

// The role's index is added to the first item id, so role 2 looks up item 852 for a weapon or 1102
// for a mech. An owned weapon shows its parts and sets `useWeaponId` to 1, which later picks the
// idle and attack clips. A mech of level 1 shows the normal model, a higher one the advanced
// model, and below level 1 the models stay as they were set.
void HelpNPCController::ChooseModel(int roleIndex) {
    if (helpNpcType == HELPNPCType::助战Koruba) {
        useWeaponId = ItemManager::instance->GetItem(kFirstWeapon + roleIndex).Count() >= 1 ? 1 : 0;
        for (const Ref<Node>& part : weaponParts) part->SetActive(useWeaponId == 1);
        return;
    }
    if (const int level = ItemManager::instance->GetItem(kFirstMech + roleIndex).Level(); level >= 1) {
        normalMechModel->SetActive(level == 1);
        advanceMechModel->SetActive(level > 1);
    }
    const Ref<Node> model = normalMechModel->IsActiveSelf() ? normalMechModel : advanceMechModel;
    anim = model->Get<engine::Animator>();
    model->GetOrAdd<PlayerAnimationEventReceiver>();
}

// The state is stored before anything else, because an attack without a target goes on to Rest,
// whose nested call must have the last word and leave the ally idling.
void HelpNPCController::EnterState(MechNpcStats s) {
    stat = s;
    if (s == 待机) {
        anim->SetInt("Idle_Ani_Id", useWeaponId);
        anim->SetTrigger("IdleTrigger");
        waitTime = 0;
    } else if (s == 移动) {
        anim->SetInt("Run_Ani_Id", 1);
        anim->SetTrigger("RunTrigger");
    } else if (s == 攻击) {
        HasTarget() ? Strike() : Rest();
    } else if (s == 死亡) {
        anim->SetTrigger("DeadTrigger");
    }
}

void HelpNPCController::Strike() {
    if (agent) agent->SetEnabled(false);
    node->SetForward(ToTarget());
    // The timer drops below zero and StepState counts it back up. With a cooldown of 2, a timer of
    // 0.02 becomes -1.98, so time left over from the last cooldown shortens the next.
    timer -= AttackCDTime;
    anim->SetInt("Atk_Ani_Id", useWeaponId + 1);
    anim->SetTrigger("AttackTrigger");
    if (!attackEffect) return;
    attackEffect->SetActive(true);
    CallAfter(1, [this] { attackEffect->SetActive(false); });
}

// A target that is still valid is kept, so the ally waits out its cooldown and strikes again
// without a new search.
void HelpNPCController::Rest() {
    if (!HasTarget()) attackTarget = nullptr;
    if (agent) agent->SetEnabled(false);
    EnterState(待机);
}

// Called on every step of a chase, because the target moves. The state is entered only once, or
// the run trigger would fire again each time. Setting the speed also undoes the zero that
// SetFrozen leaves behind.
void HelpNPCController::Chase() {
    if (stat != 移动) EnterState(移动);
    if (!agent) return;
    agent->SetEnabled(true);
    agent->speed = oriMoveSpeed;
    agent->SetDestination(attackTarget->Position());
}

void HelpNPCController::Step() {
    if (PauseUpdate) return;
    // This comes before the return, since the same call both holds the clips and releases them
    // when the game goes on.
    SetFrozen(!Master::IsGameRun());
    if (!Master::IsGameRun()) return;
    lifeTimer += Time::Delta();
    if (lifeTimer >= lifeTime) return Vanish();
    WarnOfEnd();
    // Even an ally with no monster in sight blinks: its end is announced all the same.
    StepState();
    Blink();
    FaceCamera();
}

void HelpNPCController::SetFrozen(bool isFrozen) {
    const auto countdown = leftTimeAnim ? leftTimeAnim->DefaultState() : nullptr;
    if (isFrozen) {
        if (agent && agent->IsActiveAndEnabled() && agent->Velocity() != Vec3()) agent->speed = 0;
        // The animator is slowed to almost nothing, and the threshold of 0.01 tells a held one
        // from a running one. It resumes at speed 1, whatever it had before.
        if (anim && anim->speed > 0.01f) anim->speed = 0.00001f;
        if (countdown && leftTimeAnim->IsPlaying()) countdown->speed = 0;
    } else {
        // The agent gets its pace back with the next chase.
        if (anim && anim->speed < 0.01f) anim->speed = 1;
        if (countdown && countdown->speed == 0) countdown->speed = 1;
    }
}

// An ally with a lifetime of 20 starts its countdown at 15 seconds, or starts blinking at 16,
// depending on `disabletype`. The checks on the playing clip and on `flashtime` keep a warning
// that is under way from starting over on each step.
void HelpNPCController::WarnOfEnd() {
    const float left = lifeTime - lifeTimer;
    if (disabletype == DISABLETYPE::倒计时) {
        if (leftTimeAnim && left <= kCountdownSeconds && !leftTimeAnim->IsPlaying()) {
            leftTimeAnim->node->SetActive(true);
            leftTimeAnim->Play();
        }
    } else if (left <= kBlinkSeconds && flashtime <= 0) {
        flashtime = kBlinkSeconds;
    }
}

void HelpNPCController::Blink() {
    if (flashtime <= 0) return;
    flashtime -= Time::Delta();
    const bool isOver = flashtime <= 0;
    if (isOver) flashtime = 0;
    // PingPong rises to 0.2 and falls back within 0.4 seconds, so the model is shown for 0.2
    // seconds and hidden for 0.2. The last pass always shows it, so blinking never ends on a
    // hidden model.
    const bool isShown = isOver || engine::PingPong(Time::Now(), kBlinkPeriod) > kBlinkPeriod / 2;
    for (const auto& renderer : renders) renderer->SetEnabled(isShown);
}

void HelpNPCController::FaceCamera() {
    if (!leftTimeAnim || !leftTimeAnim->node->IsActive() || !Camera::Main()) return;
    // The display copies the camera's rotation and turns half around, which keeps it parallel to
    // the picture wherever it stands.
    leftTimeAnim->node->SetRotation(Camera::Main()->node->Rotation() * Quat::Euler(0, 180, 0));
}

void HelpNPCController::StepState() {
    if (stat == 停止) return;
    const bool isClipOver = anim->Current().normalizedTime > kClipEnd;
    const bool isCooling = timer < 0;
    // The cooldown runs only while moving or while idling with a target. The attack clip does not
    // count towards it, so strikes lie at least the clip and the cooldown apart.
    if (isCooling && (stat == 移动 || (stat == 待机 && HasTarget()))) timer += Time::Delta();

    if (stat == 待机) {
        if (!HasTarget()) return Search();
        if (!isCooling) IsInReach() ? EnterState(攻击) : Chase();
    } else if (stat == 移动) {
        // While cooling down, an ally that has already caught up stays in the moving state, and
        // the agent's stopping distance holds it in place.
        if (!HasTarget()) Rest();
        else timer >= 0 && IsInReach() ? EnterState(攻击) : Chase();
    } else if (stat == 攻击) {
        // Just after the trigger the animator may still report the previous clip, which can be
        // past its end already. The tag makes sure that it is the attack that is over.
        if (isClipOver && anim->Current().IsTag("Attack")) HasTarget() && !IsInReach() ? Chase() : Rest();
    } else if (isClipOver) {
        stat == 死亡 ? Vanish() : EnterState(待机);
    }
}

// `waitTime` is reset only when a target is found. Once the delay has passed, an unsuccessful
// search is therefore repeated on every step.
void HelpNPCController::Search() {
    waitTime += Time::Delta();
    if (waitTime <= WaitTime) return;
    auto monsters = engine::Physics::OverlapSphere(node->Position(), searchRange, LayerMask::Of("Monster"));
    std::erase_if(monsters, [](const auto& monster) { return !IsOnScreen(monster->node->Position()); });
    if (monsters.empty()) return;
    waitTime = 0;
    attackTarget = monsters[Random::Int(0, std::ssize(monsters))]->node;
    Chase();
}

void HelpNPCController::Vanish() {
    if (dieEffect) Instantiate(dieEffect, node->Position(), Quat());
    node->Destroy();
}

// The target may have gone between the start of the clip and this call, so it is checked again
// here.
void HelpNPCController::DoAttack() {
    if (!HasTarget()) return;
    if (const auto audio = Get<engine::SoundSource>(); audio && !atkAudios.empty()) {
        audio->PlayOneShot(atkAudios[Random::Int(0, std::ssize(atkAudios))]);
    }
    attackTarget->SendUp("OnHurt", damage);
}

void HelpNPCController::playSucessAni() { anim->SetTrigger("WinTrigger"); }

void HelpNPCAnimReceiver::Describe(Type<HelpNPCAnimReceiver>& type) {
    type.Field("helpNpcCtrl", &HelpNPCAnimReceiver::helpNpcCtrl)
        .Method("DoAttack", &HelpNPCAnimReceiver::DoAttack);
}

void HelpNPCAnimReceiver::DoAttack() {
    if (helpNpcCtrl) helpNpcCtrl->DoAttack();
}

void HostageControl::Describe(Type<HostageControl>& type) {
    type.Field("health", &HostageControl::health)
        .Field("hpBar", &HostageControl::hpBar)
        .Method("OnHurt", &HostageControl::OnHurt);
}

// Whatever health the hostage has at this moment counts as a full bar, and the bar's present scale
// as its full width.
void HostageControl::OnEnabled() {
    hpScale = hpBar->LocalScale();
    maxValue = targetValue = curValue = health;
    GameEventDispatcher::addListener(CharacterResurrectionEvent::Name, {this, &HostageControl::OnResurrection});
}

// The name and the handler must match those given in OnEnabled, or the listener would stay
// registered.
void HostageControl::OnDisabled() {
    GameEventDispatcher::removeListener(CharacterResurrectionEvent::Name, {this, &HostageControl::OnResurrection});
}

// The first check lets the run end only once, however many hits follow. A hit of 15 on a health of
// 10 leaves -5, but the bar's target stops at 0.
void HostageControl::OnHurt(float damage) {
    if (health <= 0) return;
    health -= damage;
    targetValue = std::max(health, 0.0f);
    if (health <= 0) Master::SetState(GameState::Die);
}

void HostageControl::Step() {
    constexpr float kBarSpeed = 5;
    // Each step closes a share of the remaining gap, so the bar moves fast at first and then
    // slows: at 0.02 seconds a step the share is 0.1, and a fall from 100 to 50 shows 95, then
    // 90.5.
    curValue = Lerp(curValue, targetValue, Time::Delta() * kBarSpeed);
    // A hostage placed with no health would divide by zero and spoil the bar.
    hpBar->SetLocalScale(hpScale.WithX(maxValue > 0 ? hpScale.x * curValue / maxValue : 0));
    if (Camera::Main()) hpBar->LookAt(Camera::Main()->node->Position());
}

}  // namespace lumenar
