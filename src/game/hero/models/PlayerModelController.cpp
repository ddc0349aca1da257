// The model's equipment, poses and guns, and its answers to the runner's events.

#include "game/hero/models/PlayerModelController.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Platform.h"
#include "engine/render/Camera.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/AnimatorEvent.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/hero/models/NodeLists.h"
#include "game/hero/movement/Running.h"
#include "game/hero/rig/AnimatorControl.h"
#include "game/monsters/weapons/BulletEmitter.h"
#include "game/obstacles/skills/SkillControl.h"
#include "systems/equipment/WingsManager.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

// Turns what happens to a runner into calls on its AnimatorControl and on the model's guns,
// weapons, wings and tank. Init has to come first: it ties runner and model to each other, and the
// event handlers compare that runner with the one an event concerns. From OnStarted to OnDestroyed
// four listeners feed these handlers, while the pose and gun methods are called directly. Pose
// calls do nothing without an AnimatorControl, and calls meant for all guns go through Emitters(),
// which leaves out empty slots. The cross, the air wall and the shadow are reached through the
// hero, not through the model's own runner.
const Register<PlayerModelController> kRegistered;

constexpr int kFlyByPetSkill = 4, kRideSkill = 9;  ///< skills for which the model has no animation
constexpr float kRestEaseRate = 3;
constexpr float kTurnTolerance = 0.1f;  ///< degrees

/// The cross, and the wall that catches its ray.
void ShowFreeAim(bool isShown) {
    if (NXUIInterface::instance) NXUIInterface::instance->SetIsShowCross(isShown);
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (hero && hero->AirWall) hero->AirWall->SetActive(isShown);
}

// Does nothing unless the runner has a character that is riding and has a skillCtrl, so callers
// need not check for a ride first.
void EndRide(Ref<CharacterControl> runner) {
    const Ref<Character> character = runner ? runner->character : nullptr;
    if (character && character->isRide && character->skillCtrl) character->skillCtrl->EndRideDriver();
}

}  // namespace

void LMRParticleConfig::Describe(Type<LMRParticleConfig>& type) {
    type.Field("effect_p", &LMRParticleConfig::effect_p)
        .Field("parent_t", &LMRParticleConfig::parent_t)
        .Field("time", &LMRParticleConfig::time)
        .Field("isFollow", &LMRParticleConfig::isFollow)
        .Field("scale", &LMRParticleConfig::scale);
}

void PlayerModelController::Describe(Type<PlayerModelController>& type) {
    type.Field("aniControl", &PlayerModelController::aniControl)
        .Field("roleIndex", &PlayerModelController::roleIndex)
        .Field("BulletEmitters", &PlayerModelController::BulletEmitters)
        .Field("weapon", &PlayerModelController::weapon)
        .Field("objPlayerWings", &PlayerModelController::objPlayerWings)
        .Field("objWingsEffect", &PlayerModelController::objWingsEffect)
        .Field("TankObj", &PlayerModelController::TankObj)
        .Field("HitPetBossPar", &PlayerModelController::HitPetBossPar)
        .Field("HitPetBossTran", &PlayerModelController::HitPetBossTran)
        .Field("SkillCamAni", &PlayerModelController::SkillCamAni)
        .Field("SkillCloseUpCamera", &PlayerModelController::SkillCloseUpCamera)
        .Field("CameraTargetAni", &PlayerModelController::CameraTargetAni)
        .Field("EndTime", &PlayerModelController::EndTime)
        .Field("LMRParticleConfigs", &PlayerModelController::LMRParticleConfigs)
        .Field("fixZ", &PlayerModelController::fixZ)
        .Field("biaojiPrefab", &PlayerModelController::biaojiPrefab)
        .Field("laserPrefab", &PlayerModelController::laserPrefab)
        .Field("hitObstacleEffect", &PlayerModelController::hitObstacleEffect)
        .Field("equipSkillPrefab", &PlayerModelController::equipSkillPrefab)
        .Field("dontShowRoleSkillAction", &PlayerModelController::dontShowRoleSkillAction)
        .Field("equipSkillCount", &PlayerModelController::equipSkillCount)
        .Field("equipSkillInterval", &PlayerModelController::equipSkillInterval)
        .Field("equipSkillDuration", &PlayerModelController::equipSkillDuration)
        .Field("WeaponSkillCamAni", &PlayerModelController::WeaponSkillCamAni)
        .Field("WeaponSkillCloseUpCamera", &PlayerModelController::WeaponSkillCloseUpCamera)
        .Field("weaponParticles", &PlayerModelController::weaponParticles)
        .Field("WeaponfixZ", &PlayerModelController::WeaponfixZ)
        .Method("playSelectRoleAni", &PlayerModelController::playSelectRoleAni)
        .Method("OnCGJump", &PlayerModelController::OnCGJump)
        .Method("OnCGEnd", &PlayerModelController::OnCGEnd);
}

// Compared with `this`, it tells a model whether it is the hero's; onAnimatorEvent relies on that
// for the turn about the up axis.
Ref<PlayerModelController> PlayerModelController::OfHero() {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    return hero ? hero->playerModelCtrl : nullptr;
}

void PlayerModelController::OnCreated() {
    // A control already bound through the described field wins; the lookup only fills an empty
    // one. If both fail, Init adds one.
    if (!aniControl) aniControl = Get<AnimatorControl>();
    trans = node;
}

void PlayerModelController::OnStarted() {
    GameEventDispatcher::addListener(AnimatorEvent::Name, {this, &PlayerModelController::onAnimatorEvent});
    GameEventDispatcher::addListener(CharacterAccEvent::Name, {this, &PlayerModelController::onAccEvent});
    GameEventDispatcher::addListener(CharacterAccHitEvent::Name, {this, &PlayerModelController::OnAccHitEvent});
    GameEventDispatcher::addListener(CharacterHitPetBossEvent::Name, {this, &PlayerModelController::OnHitPetBoss});
}

// Mirrors OnStarted pair by pair. A listener added there needs its removal here, with the same
// event name and the same method.
void PlayerModelController::OnDestroyed() {
    GameEventDispatcher::removeListener(AnimatorEvent::Name, {this, &PlayerModelController::onAnimatorEvent});
    GameEventDispatcher::removeListener(CharacterAccEvent::Name, {this, &PlayerModelController::onAccEvent});
    GameEventDispatcher::removeListener(CharacterAccHitEvent::Name, {this, &PlayerModelController::OnAccHitEvent});
    GameEventDispatcher::removeListener(CharacterHitPetBossEvent::Name, {this, &PlayerModelController::OnHitPetBoss});
}

// `runner` must not be null, as it is used unchecked. The links run both ways afterwards: the
// model knows its runner, and OfHero finds the model through the runner's playerModelCtrl.
void PlayerModelController::Init(Ref<CharacterControl> runner, bool /*isNpc*/) {
    charactorCtrl = runner;
    // This comes before the runner is given the control and before CheckWeapon, which passes the
    // weapon's position on to it. Only a control added here gets its Init call here.
    if (!aniControl) {
        aniControl = node->Add<AnimatorControl>();
        aniControl->Init();
    }
    runner->playerAnimCtrl = aniControl;
    runner->playerModelCtrl = this;
    CheckWeapon();
    CheckWings();
}

void PlayerModelController::Step() {
    // Each frame removes a share of the remaining rotation, 3 * 0.02 = 0.06 of it in a frame of
    // 0.02 s, so the model slows down as it nears rest. A turn by DoUpAxisRot acts on the same
    // node and is eased away too while the flag is set.
    if (doPlayerReverse)
        node->SetLocalRotation(Lerp(node->LocalRotation(), Quat::Identity(), kRestEaseRate * Time::Delta()));
}

Ref<engine::Animator> PlayerModelController::BodyAnimator() const {
    return aniControl ? aniControl->animator : nullptr;
}

void PlayerModelController::CheckWeapon() {
    // Without the interface the ownership is unknown, so weaponPos, the weapon nodes and the pose
    // stay as they were.
    if (!NXUIInterface::instance) return;
    weaponPos = NXUIInterface::instance->GetWeaponPos(roleIndex);
    for (std::size_t i = 0; i < weapon.size(); ++i) {
        if (!weapon[i] && engine::Platform::IsEditor()) VelkoLog::Error("武器挂点丢失", i);
    }
    // One number decides for all weapon nodes: position 0 hides the whole list, anything above
    // shows it. The animator gets the same number, so that the pose fits what the hands hold.
    SetAllActive(weapon, weaponPos > 0);
    if (aniControl) aniControl->SetWeaponPos(static_cast<float>(weaponPos));
}

// Changes the nodes alone; weaponPos and the animator's weapon position keep their values.
void PlayerModelController::ShowWeapon() { SetAllActive(weapon, true); }

// Leaves weaponPos untouched and gives 0 to the animator only. CheckWeapon brings back both nodes
// and pose from the interface's current answer.
void PlayerModelController::UnloadWeapon() {
    SetAllActive(weapon, false);
    if (aniControl) aniControl->SetWeaponPos(0);
}

void PlayerModelController::CheckWings() {
    if (objPlayerWings)
        objPlayerWings->SetActive(WingsManager::instance && WingsManager::instance->IsGetCurrentWings());
}

// Reads slot 0 of the raw list, because Emitters() closes gaps and its first entry could be the
// tank's gun. ShootLaserAt takes null as a reason not to fire.
Ref<Node> PlayerModelController::LaunchPort() const {
    return !BulletEmitters.empty() && BulletEmitters[0] ? BulletEmitters[0]->launchportTrans : nullptr;
}

void PlayerModelController::ShowTank() {
    // Set ahead of the idle pose, although SetTank sets it again, so that anything reached through
    // playIdleAni already finds the model on the tank.
    driveOnTank = true;
    playIdleAni(0);
    SetTank(true);
}

void PlayerModelController::HideTank() { SetTank(false); }

void PlayerModelController::SetTank(bool isOn) {
    // Set before the check for parts, so it tells the mode that was asked for, even on a model
    // that cannot show a tank.
    driveOnTank = isOn;
    // A model built without the tank's parts says so rather than fail on the missing ones.
    if (!TankObj || BulletEmitters.size() < 2 || !BulletEmitters[0] || !BulletEmitters[1]) {
        return VelkoLog::Warning("this model has no tank", node);
    }
    // Hand gun and tank gun swap by their nodes, so just one of the two slots is active at a time.
    // EnableBulletEmitter switches the components instead and leaves this choice alone.
    BulletEmitters[0]->node->SetActive(!isOn);
    BulletEmitters[1]->node->SetActive(isOn);
    TankObj->SetActive(isOn);
}

void PlayerModelController::startDriver() {
    if (aniControl) aniControl->playRide();
}
void PlayerModelController::endDriver() {
    if (aniControl) aniControl->stopPlayRide();
}
void PlayerModelController::startDriveAirShip() {
    if (aniControl) aniControl->playRideAirShip();
}
void PlayerModelController::endDriveAirShip() {
    if (aniControl) aniControl->stopPlayRideAirShip();
}

// Hands the number to the animator directly; the same number arriving as a Use_Skill event is
// skipped in onAnimatorEvent.
void PlayerModelController::startFlyByPet() {
    if (aniControl) aniControl->playSkillAni(kFlyByPetSkill);
}

void PlayerModelController::playIdleAni(int aniId) {
    if (aniControl) aniControl->playIdle(aniId);
}

void PlayerModelController::PlayRunAni() {
    if (aniControl) aniControl->PlayRunAni();
}

void PlayerModelController::PlayOpenAni(int id) {
    if (aniControl) aniControl->PlayOpenAni(id);
}

void PlayerModelController::PlayRoleFailAnim() {
    if (aniControl) aniControl->playMissionFailed(0);
}

void PlayerModelController::playSelectRoleAni(int roleId) {
    if (aniControl) aniControl->playSelectRoleAni(roleId);
}

void PlayerModelController::PlayFireAni() {
    if (aniControl) aniControl->PlayFireAni();
}

void PlayerModelController::StopFireAni() {
    if (aniControl) aniControl->StopFireAni();
}

// Judged by the tag of the animator's current state, so both running and running while shooting
// count. Without an animator the answer is false.
bool PlayerModelController::IsPlayRunAni() const {
    const auto animator = BodyAnimator();
    return animator && (animator->Current().IsTag("ShootRun") || animator->Current().IsTag("Run"));
}

// Returns a copy of the list, but its entries still refer to the real emitters. Positions may
// shift when a slot is empty, so an index into the result does not tell hand from tank. Emitters
// on inactive nodes are included.
std::vector<Ref<BulletEmitter>> PlayerModelController::Emitters() const {
    std::vector<Ref<BulletEmitter>> present = BulletEmitters;
    std::erase_if(present, [](Ref<BulletEmitter> emitter) { return !emitter; });
    return present;
}

void PlayerModelController::ChangeShootType(int shootType) {
    const auto type = static_cast<BulletEmitterType>(shootType);
    for (const auto& emitter : Emitters()) {
        // Only one earlier type is remembered. Going from A to B to C leaves B in pretype, so
        // ResetShootType returns to B, and setting the same type twice makes the reset change
        // nothing.
        emitter->pretype = std::exchange(emitter->type, type);
        if (type == BulletEmitterType::水平旋转弹幕) emitter->HideFireRayLine();
    }
    // Runs once after the loop, since the cross and the wall are shared by all guns. A type other
    // than these two leaves them as they are.
    if (type == BulletEmitterType::自由方向弹幕) ShowFreeAim(true);
    if (type == BulletEmitterType::水平旋转弹幕) ShowFreeAim(false);
}

void PlayerModelController::ResetShootType() {
    for (const auto& emitter : Emitters()) {
        // pretype keeps its value, so a second reset gives the same result as the first.
        emitter->type = emitter->pretype;
        // The check for an active node keeps a gun that is put away, such as the tank's while the
        // hero is on foot, from bringing up the cross.
        if (emitter->node->IsActiveSelf() && emitter->type == BulletEmitterType::自由方向弹幕) ShowFreeAim(true);
    }
}

void PlayerModelController::UseTempBullet(std::shared_ptr<BulletLevelPropertyConfig> rbpcfg, Ref<Template> bulletPrefab,
                                          bool useTempBullet) {
    for (const auto& emitter : Emitters()) emitter->UseTempBullet(rbpcfg, bulletPrefab, useTempBullet);
}

void PlayerModelController::ResetFireWave() {
    for (const auto& emitter : Emitters()) emitter->ResetFireWave();
}

// Covers hand and tank guns alike, whichever is showing. Ray lines go in both directions of the
// switch; particles and tracers are cleared only when the guns are turned off.
void PlayerModelController::EnableBulletEmitter(bool enable) {
    for (const auto& emitter : Emitters()) {
        emitter->SetEnabled(enable);
        emitter->HideFireRayLine();
    }
    if (!enable) HideFire();
}

void PlayerModelController::HideFire() {
    for (const auto& emitter : Emitters()) {
        emitter->HideFireRayLine();
        emitter->HideAllFireParticles();
        emitter->ClearTracers();
    }
}

// Differs from HideFire in two ways: tracers stay, and the muzzle node itself is switched off. For
// slot 0 that is the node LaunchPort returns.
void PlayerModelController::HideFireRayLine() {
    for (const auto& emitter : Emitters()) {
        emitter->HideFireRayLine();
        emitter->HideAllFireParticles();
        if (emitter->launchportTrans) emitter->launchportTrans->SetActive(false);
    }
}

// Every runner's model hears every runner's events; played by all of them, a rival's hurt or death would show on the
// hero's model while he runs on unharmed.
bool PlayerModelController::IsAnotherRunner(const EventSender& sender) const {
    // A sender that is empty or holds no CharacterControl becomes null here and is not taken for
    // another runner, so events sent without a runner reach every model.
    const Ref<CharacterControl> runner = sender.To<Ref<CharacterControl>>().value_or(nullptr);
    return runner && charactorCtrl && runner != charactorCtrl;
}

void PlayerModelController::onAnimatorEvent(const EventSender& sender, const GameEvent& evt) {
    const auto* event = dynamic_cast<const AnimatorEvent*>(&evt);
    if (!event || !aniControl || IsAnotherRunner(sender)) return;
    AnimatorControl& driver = *aniControl;
    const int param = event->param;
    const bool isFlying = charactorCtrl && charactorCtrl->character && charactorCtrl->character->isFly;
    // For the two turns a param of 1 means turning back, which is ignored in flight; a flying
    // runner still plays the turn itself, with any other param.
    const bool isTurnBack = param == 1;

    using enum AnimatorEventType;
    switch (event->eventType) {
        case Turn_Left:
            if (!(isTurnBack && isFlying)) driver.playTurnLeft(isTurnBack);
            break;
        case Turn_Right:
            if (!(isTurnBack && isFlying)) driver.playTurnRight(isTurnBack);
            break;
        case Hurt:
            EndRide(charactorCtrl);
            driver.playHurt();
            break;
        case Rise_To_Air:
            EndRide(PlayerControl::Instance());
            driver.playRiseToAir();
            break;
        case Use_Skill:
            // Both numbers are left out because there is no animation to start for them here;
            // every other param goes to the animator as the skill's number.
            if (param != kFlyByPetSkill && param != kRideSkill) driver.playSkillAni(param);
            break;
        case Role_Idle:
            // Taken only from an event without a sender; one that names a runner is ignored, even
            // if it is this model's own. Need_Pet follows the same rule.
            if (sender.IsEmpty()) driver.playIdle(param);
            break;
        case Need_Pet:
            if (sender.IsEmpty()) driver.playNeedPet();
            break;
        case Up轴转向:
            // Stored in the model, not passed along, and DoUpAxisRot reads it anew each frame, so
            // a later event also changes the speed of a turn still under way.
            rotSpeed = event->secondParam;
            // The turn moves the hero's model; started by every model that hears it, it would turn him as many times.
            if (OfHero() == this) StartRoutine(DoUpAxisRot(static_cast<float>(param)));
            break;
        case Jump:
            return driver.playJump();
        case HighJump:
            return driver.playHighJump();
        case Roll:
            return driver.playRoll();
        case Dead:
            return driver.playDead(param);
        case Resurrection:
            return driver.playResurrection(param);
        case Fall_To_Ground:
            return driver.playFallToGround();
        case Mission_Success:
            return driver.playMissionSuccess(param);
        case Mission_Failed:
            return driver.playMissionFailed(param);
        case HitEnemy:
            return driver.playHitEnemy();
        case RollLoop:
            return param == 1 ? driver.PlayRollLoop() : driver.StopRollLoop();
        case 从跑到待机:
            return driver.PlayRunToIdle();
        case 上坦克:
            return driver.PlayUpTank();
        case 人物反向:
            return DoPlayerReverse();
        case 飞行漂浮待机:
            return driver.PlayFlyIdle();
        default:
            break;
    }
}

// Turns by `angle` degrees from wherever the model stands, with the sign giving the direction.
// rotSpeed is in degrees per second and has to be above zero, or `turned` never gets nearer to the
// angle.
Routine PlayerModelController::DoUpAxisRot(float angle) {
    for (float turned = 0; std::abs(angle - turned) > kTurnTolerance;) {
        // Rotate needs the increment, not the total, hence the subtraction. For -90 degrees at 180
        // per second, a frame of 0.02 s gives -3.6, and 25 such frames complete the turn;
        // MoveTowards cuts the last step so that it cannot overshoot.
        const float step = MoveTowards(turned, angle, rotSpeed * Time::Delta()) - turned;
        turned += step;
        const Vec3 up = node->Up();
        node->Rotate(up, step, Space::World);
        // The shadow gets the same step about the same axis, because otherwise it would keep its
        // old direction while the model turns.
        if (const Ref<Node> shadow = PlayerControl::Instance()->ShadowContainer) shadow->Rotate(up, step, Space::World);
        co_await NextFrame();
    }
    co_await NextFrame();
}

void PlayerModelController::onAccEvent(const GameEvent& evt) {
    const auto* event = dynamic_cast<const CharacterAccEvent*>(&evt);
    // The runner is matched by the event's own field, not by the sender. An event with isAcc false
    // starts nothing.
    if (event && event->isAcc && event->characterCtrl == charactorCtrl && aniControl) aniControl->playAcc();
}

void PlayerModelController::OnAccHitEvent(const GameEvent& evt) {
    const auto* event = dynamic_cast<const CharacterAccHitEvent*>(&evt);
    // The missing animator is checked before anything starts, so without one the speed boost below
    // is left out as well.
    if (!event || !event->isAcc || event->characterCtrl != charactorCtrl || !aniControl) return;
    aniControl->PlayAccHit(event->accTime);
    PlayerControl::Instance()->running->StartHitAcc(event->accTime, event->maxSpeed);
}

void PlayerModelController::OnHitPetBoss(const GameEvent& evt) {
    const auto* event = dynamic_cast<const CharacterHitPetBossEvent*>(&evt);
    if (!event || event->characterCtrl != charactorCtrl || !HitPetBossPar) return;
    // Zeroing the local position puts the effect on the origin of HitPetBossTran, whatever offset
    // the template carries.
    Instantiate(HitPetBossPar, HitPetBossTran)->SetLocalPosition({});
}

}  // namespace lumenar
