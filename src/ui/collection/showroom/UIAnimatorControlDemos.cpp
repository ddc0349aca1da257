/*
 * Plays the device and weapon demos of a display model. A device demo first sets up the body's
 * animator, then launches projectiles or, when there is no projectile template, runs the marks and
 * the lasers as two parallel routines. A weapon demo launches projectiles alone and reports its
 * end through the callback. Projectiles come from one pool per kind, which grows on demand and is
 * emptied by the reset methods, and both kinds of demo pace their launches with the same `timer`.
 */
#include "ui/collection/showroom/UIAnimatorControl.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "systems/equipment/DeviceManager.h"
#include "ui/collection/showroom/DemoSceneManager.h"
#include "ui/collection/showroom/ModelParts.h"
#include "ui/collection/showroom/PreviewBox.h"
#include "ui/collection/showroom/ShowSkillMoveCtr.h"
#include "ui/collection/showroom/UILaserCtr.h"

namespace lumenar {
namespace {

constexpr std::string_view kWeaponRoutine = "createWeaponSkill";

// Empty when there is no showroom or it has no preview box, so callers need no null check of their
// own.
std::vector<Ref<Node>> DummySlots() {
    const Ref<DemoSceneManager> showroom = DemoSceneManager::instance;
    return showroom && showroom->PrevBox ? showroom->PrevBox->ObstaclePos : std::vector<Ref<Node>>{};
}

// Hands out the first pooled projectile whose flight reports itself available. Entries that are
// null or lack the flight component are passed over, and a new projectile joins the pool if none
// is free.
Ref<Node> TakeProjectile(std::vector<Ref<Node>>& pool, Ref<Template> original) {
    for (const Ref<Node>& projectile : pool) {
        const Ref<ShowSkillMoveCtr> flight = projectile ? projectile->Get<ShowSkillMoveCtr>() : nullptr;
        if (flight && flight->isAvailable) return projectile;
    }
    return pool.emplace_back(Instantiate(original));
}

// The pose is set before Init, so a reused projectile is back at its start when its next flight is
// set up.
void Launch(Ref<Node> projectile, Vec3 position, Vec3 euler, int number, float duration, bool isDestroy) {
    projectile->SetPosition(position);
    projectile->SetEuler(euler);
    if (const auto flight = projectile->Get<ShowSkillMoveCtr>()) flight->Init(number, duration, isDestroy);
}

void DestroyAll(std::vector<Ref<Node>>& pool) {
    // The pool is emptied before the first projectile is destroyed, so nothing can be taken from
    // it while the loop runs.
    for (const Ref<Node>& projectile : std::exchange(pool, {})) {
        if (projectile) projectile->Destroy();
    }
}

}  // namespace

void UIAnimatorControl::PlayDeviceSkill(int deviceId, CallBack_Void callback) {
    OnSkillAniEnd = std::move(callback);
    SkipShaderAnimation();
    // Without a body there is nothing to play the skill on.
    if (!HasAnimator()) return;
    constexpr int kFirst = DeviceManager::DeviceStartId();
    // Device ids become numbers from 1: kFirst gives 1 and kFirst + 2 gives 3, while a smaller id
    // is passed on as it is. The number is set ahead of the trigger, so the animator already holds
    // it when the trigger fires.
    animator->SetInt("RoleId", deviceId >= kFirst ? deviceId - kFirst + 1 : deviceId);
    Trigger("SkillTrigger");
    PlayPlayerNewSkillAni();
}

// Needs a body: PlayDeviceSkill has checked HasAnimator before it comes here.
void UIAnimatorControl::PlayPlayerNewSkillAni() {
    const Ref<Node> body = animator->node;
    // The offset is added to the current position, so a second application would shift the body
    // again. With an offset of 0.5, three demos would otherwise move it by 1.5.
    if (!std::exchange(fixFlag, true)) body->SetLocalPosition(body->LocalPosition() + fixSkillRolePos);
    if (DeviceSkillPref) {
        StartRoutine("CreateSkill", CreateSkill());
    } else {
        // The two routines meet at DeviceSkillCreateDelay: the marks are spread over the time
        // before it, and the lasers start at it.
        StartRoutine("LockObstacle", LockObstacle());
        StartRoutine("ScanEnemy", ScanEnemy());
    }
}

// The waits add up. Configs with times 0.5 and 0.3 place their effects at 0.5 s and 0.8 s, and a
// DeviceSkillCreateDelay of 1 then puts the first projectile at about 1.8 s.
Routine UIAnimatorControl::CreateSkill() {
    for (const RoleParticleConfig& config : roleParticleConfigs) {
        co_await Seconds(config.time);
        CreateParticle(config);
    }
    co_await Seconds(DeviceSkillCreateDelay);
    for (int i = 0; i < DeviceSkillCount; ++i) {
        Launch(getDeviceSkillCtr(), node->Position() + fixSkillPos, node->Euler() + fixSkillEuler, i,
               DeviceSkillDuration, false);
        co_await WaitInterval(DeviceSkillInterval);
    }
}

// Counts whole frames, so it ends on the first check at or past the interval: 0.5 s at 0.2 s a
// frame takes three frames. An interval of 0 does not wait at all, and the projectiles then leave
// in the same frame.
Routine UIAnimatorControl::WaitInterval(float interval) {
    timer = 0;
    while (timer < interval) {
        timer += Time::Delta();
        co_await NextFrame();
    }
}

void UIAnimatorControl::CreateParticle(const RoleParticleConfig& config) {
    // A config left half filled in the template places nothing.
    if (!config.effect_p || !config.parent_t) return;
    const Quat rotation = config.effect_p->LocalRotation();
    const Ref<Node> particle =
        Instantiate(config.effect_p, config.parent_t->Position(), rotation * node->LocalRotation());
    // An effect that does not follow stays where it was placed, and the config's scale is not
    // applied to it. One that follows gets a fresh local pose under its parent, which replaces the
    // model's rotation used above.
    if (!config.isFollow) return;
    particle->SetParent(config.parent_t);
    particle->SetLocalPose({}, rotation, Vec3::One() * config.scale);
}

// Both calling routines first make sure that PosFix has an entry.
Vec3 UIAnimatorControl::AimPoint(Ref<Node> target, int index) const {
    return target->Position() + ClampedEntry(biaojicfg.PosFix, index + 1);
}

Routine UIAnimatorControl::LockObstacle() {
    co_await Seconds(biaojicfg.biaojiDelay);
    const std::vector<Ref<Node>> targets = DummySlots();
    if (targets.empty()) co_return;
    if (biaojicfg.PosFix.empty()) co_return VelkoLog::Error("锁定标记位置修正没有配置");
    if (!biaojicfg.biaojiPrefab) co_return;
    // Spreads the marks evenly up to the lasers' start. With biaojiDelay 0.5,
    // DeviceSkillCreateDelay 2 and three targets the step is 0.5, and the marks appear at 0.5, 1
    // and 1.5 s. The early return on empty targets keeps the divisor above zero.
    const float step = (DeviceSkillCreateDelay - biaojicfg.biaojiDelay) / static_cast<float>(targets.size());
    // The first null slot ends the marking, even if later slots are filled.
    for (int i = 0; i < std::ssize(targets) && targets[i]; ++i) {
        const Ref<Node> mark = Instantiate(biaojicfg.biaojiPrefab, AimPoint(targets[i], i), Quat{});
        MoveToInterfaceLayer(mark);
        mark->SetLocalScale(Vec3::One() * biaojicfg.biaojiScale);
        // Each later mark lives one step less, so that all vanish together: with the times above
        // and a duration of 2, they live 2, 1.5 and 1 s and end at 2.5 s.
        mark->Destroy(biaojicfg.biaojiDuration - static_cast<float>(i) * step);
        co_await Seconds(step);
    }
}

Routine UIAnimatorControl::ScanEnemy() {
    co_await Seconds(DeviceSkillCreateDelay);
    if (biaojicfg.PosFix.empty() || !biaojicfg.laserPrefab || !biaojicfg.HitStartPos) co_return;
    const std::vector<Ref<Node>> slots = DummySlots();
    const std::vector<Ref<Node>>& targets = slots.empty() ? biaojicfg.HitTargetTrans : slots;
    const Vec3 origin = biaojicfg.HitStartPos->Position();
    for (int i = 0; i < std::ssize(targets); ++i) {
        const Vec3 aim = AimPoint(targets[i], i);
        const auto beam =
            Instantiate(biaojicfg.laserPrefab, origin, Quat::LookRotation(aim - origin))->Get<UILaserCtr>();
        if (!beam) continue;
        beam->init(Distance(origin, aim), aim);
        // Set after init, which works because the beam reads it only once HitCreateTime has
        // passed. The fallback targets merely give a point to aim at, so no dummy is felled there.
        if (!slots.empty()) beam->targetObstacle = targets[i]->Child(0);
    }
}

void UIAnimatorControl::PlayPlayerWeaponSkillAni(CallBack_Void callback) {
    OnSkillAniEnd = std::move(callback);
    // A run still in progress is stopped first, so it never reaches its closing callback, and its
    // launches do not mix with those of the new run.
    StopRoutine(kWeaponRoutine);
    StartRoutine(kWeaponRoutine, createWeaponSkill());
}

Routine UIAnimatorControl::createWeaponSkill() {
    co_await Seconds(WeaponSkillCreateDelay);
    // Without a template nothing is launched, but the callback below is still called after the
    // delay.
    for (int i = 0; WeaponSkillPref && i < WeaponSkillCount; ++i) {
        Launch(getWeaponSkillCtr(), node->Position() + fixWeaponSkillPos, node->Euler() + fixWeaponSkillEuler, i,
               WeaponSkillDuration, true);
        co_await WaitInterval(WeaponSkillInterval);
    }
    // Comes a full interval after the last launch: with a delay of 1, three projectiles and an
    // interval of 0.5, they leave at about 1, 1.5 and 2 s and the callback follows at 2.5 s.
    if (OnSkillAniEnd) OnSkillAniEnd();
}

Ref<Node> UIAnimatorControl::getDeviceSkillCtr() { return TakeProjectile(deviceSkillList, DeviceSkillPref); }
Ref<Node> UIAnimatorControl::getWeaponSkillCtr() { return TakeProjectile(weaponSkillList, WeaponSkillPref); }
void UIAnimatorControl::ResetDeviceSkillCtr() { DestroyAll(deviceSkillList); }
void UIAnimatorControl::ResetWeaponSkillCtr() { DestroyAll(weaponSkillList); }

}  // namespace lumenar
