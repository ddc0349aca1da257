/*
 * Runs the robot's fight: it fills three slots with child robots while idle, draws an attack, and
 * leaves the throwing to the methods that the attack clips call. Init copies the settings from the
 * phase boss and resets the fight. Each frame, UpdateAnimation times the cool-down and starts
 * attacks, then UpdateState handles the states that end by themselves. Those limits count real
 * time from upTime, so slowing the time scale does not stretch them. Bombs report back through
 * GetHurt, which leads to Die and from there to the phase boss.
 */
#include "game/bosses/robot/RobotBossCtrl.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/bosses/robot/ChildRobotCtrl.h"
#include "game/run/flow/Master.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

const Register<RobotBossCtrl> kRegistered;

constexpr int kMiddleSlot = 1;
constexpr float kThrowEffectHeight = 1.8f;
constexpr float kDeathSeconds = 2.5f;
constexpr float kApproachSeconds = 1.5f, kApproachScale = 0.1f, kApproachEase = 0.05f, kTapScale = 0.01f;
constexpr float kTapReach = 100;
constexpr int kRightChildItem = 1, kLeftChildItem = 2;

bool OneInThree() { return Random::Int(0, 3) == 1; }

Ref<Template> AnyOf(const std::vector<Ref<Template>>& templates) {
    // The upper bound is exclusive, so three templates draw index 0, 1 or 2. An empty list gives
    // null, which callers must check.
    return templates.empty() ? nullptr : templates[Random::Int(0, static_cast<int>(templates.size()))];
}

// Null unless a finger is held down over something on the Item layer within reach.
Ref<Node> ItemUnderFinger() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera || !engine::Input::IsPointerHeld()) return nullptr;
    const auto hit = engine::Physics::Raycast(camera->ScreenRay(engine::Input::PointerPosition()), kTapReach, LayerMask::Of("Item"));
    return hit ? hit->node : nullptr;
}

void ForgetIfTapped(Ref<ChildRobotCtrl>& marked, Ref<ChildRobotCtrl> tapped, int item) {
    if (marked != tapped) return;
    marked = nullptr;
    if (NXUIInterface::instance) NXUIInterface::instance->TapClickItem(item);
}

}  // namespace

void RobotBossCtrl::Describe(Type<RobotBossCtrl>& type) {
    type.Field("PlayerAttackTime", &RobotBossCtrl::PlayerAttackTime)
        .Field("missleBornTr", &RobotBossCtrl::missleBornTr)
        .Field("childPoses", &RobotBossCtrl::childPoses)
        .Field("ChildPrefabs", &RobotBossCtrl::ChildPrefabs)
        .Field("ChildBombPrefabs", &RobotBossCtrl::ChildBombPrefabs)
        .Field("MisslePrefab", &RobotBossCtrl::MisslePrefab)
        .Field("phase2AttackNum", &RobotBossCtrl::phase2AttackNum)
        .Field("throwChildParticle", &RobotBossCtrl::throwChildParticle)
        .Field("beHurtParticle", &RobotBossCtrl::beHurtParticle)
        .Field("getHurtPos", &RobotBossCtrl::getHurtPos)
        .Method("AttackLeft", &RobotBossCtrl::AttackLeft)
        .Method("AttackRight", &RobotBossCtrl::AttackRight)
        .Method("AttackMissle", &RobotBossCtrl::AttackMissle)
        .Method("ThrowChildRobot", &RobotBossCtrl::ThrowChildRobot)
        .Method("CreateMissle", &RobotBossCtrl::CreateMissle);
}

void RobotBossCtrl::OnStarted() {
    animator = GetInChildren<engine::Animator>();
    state = RobotBossState::Attack;
}

void RobotBossCtrl::OnDisabled() {
    // Left during the tap window, the run would stay slowed to a crawl.
    if (state == RobotBossState::MoveToPlayer || state == RobotBossState::WaitTap) Time::SetScale(1);
}

void RobotBossCtrl::Init(Ref<BossCtrl> boss) {
    bossCtrl = boss;
    state = RobotBossState::Attack;
    attackNum = actionID = 0;
    // The fight opens with the longest cool-down; each attack then shortens it.
    attackCD = MaxCD = boss->Phase2MaxCD;
    MinCD = boss->Phase2MinCD;
    Health = boss->Phase2health;
    Phase3Health = boss->Phase3Health;
    RecoverSpeed = boss->Phase2RecoverSpeed;
    Phase2Duration = boss->Phase2Duration;
    updateTime = 0;
    childRobots = {};
    childThrows = {};
    bossActions.clear();
    for (const std::string& row : boss->Action) bossActions.emplace_back(row);
    if (!bossActions.empty()) curAction = bossActions.front();
}

void RobotBossCtrl::Step() {
    if (!Master::IsGameRun()) return;
    updateTime += Time::Delta();
    UpdateAnimation();
    UpdateState();
}

void RobotBossCtrl::UpdateAnimation() {
    // Only time spent in the idle clip counts, so a long attack clip does not use up the next
    // cool-down.
    if (!animator || !animator->Current().IsName("idle")) return;
    attackTime += Time::Delta();
    if (!isReady) {
        // The slots fill at half the cool-down: with 2 seconds, the children stand ready from the
        // first second and the attack comes after the second.
        if (attackTime <= attackCD / 2) return;
        CreateChildRobots();
        isReady = true;
    }
    if (attackTime <= attackCD || state != RobotBossState::Attack) return;
    ++attackNum;
    attackTime = 0;
    // From 2 down to 0.8 in steps of 0.05 takes 24 attacks; after that the pace holds.
    attackCD = Clamp(attackCD - RecoverSpeed, MinCD, MaxCD);
    isReady = false;
    upTime = Time::RealNow();
    attackID = DrawAttack();
    // The number goes in before the trigger, so that the transition already finds the new attack.
    animator->SetInt("attackID", attackID);
    animator->SetTrigger("attackTrigger");
}

int RobotBossCtrl::DrawAttack() const {
    // Draws 1 to 4 at first and 3 or 4 after Phase2Duration. Attack 5 joins only below
    // Phase3Health: with a limit of 6, health 6 still excludes it and health 5 allows it.
    if (updateTime < Phase2Duration) return Random::Int(1, 5);
    return Random::Int(3, Health < Phase3Health ? 6 : 5);
}

void RobotBossCtrl::CreateChildRobots() {
    // The smaller size bounds the loop, so a list of poses shorter or longer than the slots is
    // harmless.
    for (std::size_t slot = 0; slot < std::min(childPoses.size(), childRobots.size()); ++slot) {
        // A child that was not thrown keeps its slot for the next attack.
        if (childRobots[slot] || !childPoses[slot]) continue;
        VelkoLog::Warning(fmt::format("CreateChildRobot : {}", slot));
        // Each slot draws for itself: no bombs until Phase2Duration has passed, then one in three.
        // If the chosen list is empty, the slot stays empty.
        const Ref<Template> kind = AnyOf(updateTime > Phase2Duration && OneInThree() ? ChildBombPrefabs : ChildPrefabs);
        if (!kind) continue;
        childRobots[slot] = Instantiate(kind, childPoses[slot]->Position(), childPoses[slot]->Rotation(), node->Parent());
        // Must be set before the throw, since EnableMove takes the lane from the boss's position.
        childRobots[slot]->Get<ChildRobotCtrl>()->robotBossCtrl = this;
    }
}

void RobotBossCtrl::ThrowSideOrMiddle(int side) {
    // The middle child goes instead one time in three, provided that its slot is filled and
    // childThrows holds none for the middle.
    const bool takesMiddle = OneInThree() && !childThrows[kMiddleSlot] && childRobots[kMiddleSlot];
    ThrowChildRobot(takesMiddle ? kMiddleSlot : side);
}

void RobotBossCtrl::ThrowChildRobot(int dir) {
    // An unknown slot or an empty one is passed over, so an attack may throw nothing.
    if (dir < 0 || dir >= kSlots || !childRobots[dir]) return;
    // Emptying the slot lets CreateChildRobots fill it again.
    const Ref<Node> child = std::exchange(childRobots[dir], nullptr);
    ++enemyNum;
    if (throwChildParticle) Instantiate(throwChildParticle, child->Position() + Vec3::Up() * kThrowEffectHeight, child->Rotation());
    child->SetParent(nullptr);
    childThrows[dir] = child->Get<ChildRobotCtrl>();
    // Slots 0, 1, 2 become lanes -1, 0, 1. attackNum has already counted the current attack, so
    // with a limit of 10 the eleventh is the first to swerve.
    childThrows[dir]->EnableMove(dir - kMiddleSlot, attackNum > phase2AttackNum);
}

void RobotBossCtrl::AttackMissle() {
    if (!MisslePrefab || !missleBornTr) return;
    const auto missile = Instantiate(MisslePrefab, missleBornTr->Position(), missleBornTr->Rotation())->Get<ChildRobotCtrl>();
    missile->robotBossCtrl = this;
    // The middle lane plus a random swerve makes all three lanes equally likely.
    missile->EnableMove(0, true);
}

void RobotBossCtrl::GetHurt() {
    // The hit that takes health from 1 to 0 is the fatal one; it skips the hurt effect and starts
    // the real-time wait that UpdateState ends.
    if (--Health < 1) {
        if (animator) animator->SetInt("health", Health);
        upTime = Time::RealNow();
        state = RobotBossState::Die;
        return;
    }
    if (beHurtParticle) Instantiate(beHurtParticle, node->Position() + getHurtPos, node->Rotation());
    if (!animator) return;
    animator->SetInt("hurtID", Random::Int(1, 4));
    animator->SetTrigger("hurtTrigger");
}

bool RobotBossCtrl::HasLasted(float realSeconds) const { return Time::RealNow() > upTime + realSeconds; }

void RobotBossCtrl::UpdateState() {
    switch (state) {
        case RobotBossState::MoveToPlayer:
            // Closes a twentieth of the gap each frame: 1, then 0.955. A scale of 0 is left alone,
            // or the easing would set a stopped game moving.
            if (Time::Scale() > 0) Time::SetScale(Lerp(Time::Scale(), kApproachScale, kApproachEase));
            if (HasLasted(kApproachSeconds)) EnterWaitTapState();
            break;
        case RobotBossState::WaitTap:
            UpdateInput();
            // The window closes early once enemyNum is down to zero, otherwise after
            // PlayerAttackTime.
            if (enemyNum > 0 && !HasLasted(PlayerAttackTime)) break;
            Time::SetScale(1);
            state = RobotBossState::Attack;
            break;
        case RobotBossState::Recover:
            UpdateBeAttack();
            // The state is checked again because UpdateBeAttack may just have set Die, which
            // BeginNextAction would overwrite with Attack.
            if (state == RobotBossState::Recover && HasLasted(curAction.recoverTime)) BeginNextAction();
            break;
        case RobotBossState::Die:
            if (!HasLasted(kDeathSeconds)) break;
            if (bossCtrl) bossCtrl->Die();
            // Ends the frame steps, so the phase boss is told of the death once.
            SetEnabled(false);
            break;
        case RobotBossState::Show:
        case RobotBossState::Attack: break;
    }
}

void RobotBossCtrl::EnterWaitTapState() {
    Time::SetScale(kTapScale);
    state = RobotBossState::WaitTap;
    upTime = Time::RealNow();
    for (const Ref<ChildRobotCtrl>& child : {rightChildThrow, leftChildThrow}) {
        if (!child) continue;
        const Vec3 place = child->node->Position();
        VelkoLog::Log(place.x, place.y, place.z);
    }
}

void RobotBossCtrl::UpdateInput() {
    const Ref<Node> item = ItemUnderFinger();
    const Ref<ChildRobotCtrl> child = item ? item->Get<ChildRobotCtrl>() : nullptr;
    // A held finger finds the same robot every frame until its death clip ends: it counts once.
    if (!child || child->IsDying()) return;
    child->Die();
    --enemyNum;
    ForgetIfTapped(rightChildThrow, child, kRightChildItem);
    ForgetIfTapped(leftChildThrow, child, kLeftChildItem);
}

void RobotBossCtrl::UpdateBeAttack() {
    if (const Ref<Node> item = ItemUnderFinger(); item && item->IsInside(node)) GetHurt();
}

void RobotBossCtrl::BeginNextAction() {
    if (!bossActions.empty()) {
        // Wraps around: two rows run 0, 1, 0. Without rows, curAction stays as it was.
        actionID = (actionID + 1) % static_cast<int>(bossActions.size());
        curAction = bossActions[actionID];
    }
    state = RobotBossState::Attack;
    // Counting afresh also makes the children keep their lanes again until the limit is passed.
    attackNum = 0;
    CreateChildRobots();
}

}  // namespace lumenar
