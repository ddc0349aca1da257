/*
 * Carries a small robot down its lane once the boss has let go of it, and a bomb back to the boss
 * after the hero has touched it. EnableMove fixes the lane and starts the motion; from then on
 * each frame runs either Move or Fly2Boss, as fly2Boss tells. Contacts, the end of the flight or
 * falling far behind the hero remove it. robotBossCtrl must be set before EnableMove, which reads
 * it unchecked.
 */
#include "game/bosses/robot/ChildRobotCtrl.h"

#include "core/log/VelkoLog.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "game/bosses/robot/RobotBossCtrl.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/events/CharacterEvents.h"
#include "game/run/flow/Master.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"

namespace lumenar {
namespace {

const Register<ChildRobotCtrl> kRegistered;

constexpr float kHopHeight = 3;
constexpr float kDriftRate = 3;
constexpr float kLeftBehind = -10;
constexpr float kAimHeight = 2;
constexpr int kDeathClip = 2;

float RoadHeight() {
    const Ref<Ground> piece = GroundManager::Instance() ? GroundManager::Instance()->curGround : nullptr;
    return piece && piece->StartPoint() ? piece->StartPoint()->Position().y : 0;
}

}  // namespace

void ChildRobotCtrl::Describe(Type<ChildRobotCtrl>& type) {
    type.Field("animator", &ChildRobotCtrl::animator)
        .Field("animation", &ChildRobotCtrl::animation)
        .Field("bombHint", &ChildRobotCtrl::bombHint)
        .Field("speed", &ChildRobotCtrl::speed)
        .Field("height", &ChildRobotCtrl::height)
        .Field("animCurve", &ChildRobotCtrl::animCurve)
        .Field("flySpeed", &ChildRobotCtrl::flySpeed)
        .Field("isBomb", &ChildRobotCtrl::isBomb)
        .Method("Die", &ChildRobotCtrl::Die)
        .Method("DieAnimEnd", &ChildRobotCtrl::DieAnimEnd);
}

float ChildRobotCtrl::AxesDistance(const Node& A, const Node& B) { return BossCtrl::AxesDistance(A, B); }

void ChildRobotCtrl::OnStarted() {
    if (animator) animator->SetInt("idleID", Random::Int(1, 3));
    if (!isBomb) return;
    if (bombHint) bombHint->SetActive(false);
    if (!animation) return;
    animation->Play("bombStart");
    animation->Queue("bombIdle");
}

void ChildRobotCtrl::EnableMove(int lane, bool randomTrack) {
    // The upper bound of Random::Int is exclusive, so the swerve is -1, 0 or 1. Lane 1 with a
    // swerve of 1 gives 2, clamped back to 1: an outer lane is kept two times in three.
    trackID = std::clamp(lane + (randomTrack ? Random::Int(-1, 2) : 0), -1, 1);
    const Node& boss = *robotBossCtrl->node;
    tempPosition = node->Position();
    // Taken once at the throw, so the lane point stays put when the boss moves on.
    bornPosition = boss.Position() + boss.Right() * (PlayerControl::Instance()->roadWidth * static_cast<float>(trackID));
    posY = RoadHeight();
    isMove = true;
    upTime = 0;
    height = kHopHeight;
    if (animator) animator->SetInt("attackID", 1);
    if (isBomb && bombHint) bombHint->SetActive(true);
}

void ChildRobotCtrl::Step() {
    if (!isMove || !Master::IsGameRun()) return;
    // Its boss gone, it has no lane to keep nor anyone to fly back at.
    if (!robotBossCtrl) return node->Destroy();
    fly2Boss ? Fly2Boss() : Move();
}

void ChildRobotCtrl::Move() {
    // Travel and hop both stand still while the boss is in another state; a bomb already flying
    // back is not held up.
    if (robotBossCtrl->state != RobotBossState::Attack) return;
    upTime += Time::Delta();
    tempPosition = Lerp(tempPosition, bornPosition, kDriftRate * Time::Delta());
    moveDistance += speed * Time::Delta();
    // Sideways drift and distance travelled are kept apart and added here, and the height is
    // replaced outright: road height 0, curve 0.5 and height 3 put it at 1.5.
    node->SetPosition((tempPosition - node->Forward() * moveDistance).WithY(posY + animCurve.Evaluate(upTime) * height));
    if (AxesDistance(*PlayerControl::Instance()->node, *node) < kLeftBehind) node->Destroy();
}

void ChildRobotCtrl::OnTriggerEntered(Ref<engine::Collider> other) {
    const Node& touched = *other->node;
    VelkoLog::Warning(touched.Name());
    if (touched.HasTag("Player") && touched.Name() == "Player") {
        MeetHero();
    } else if (touched.Name() == "RobotBoss" && fly2Boss) {
        HitBoss();
    }
}

void ChildRobotCtrl::MeetHero() {
    if (!isBomb) {
        if (!std::exchange(isSpent, true)) GameEventDispatcher::dispatcherEvent(this, CharacterGetHurtEvent(1, true));
        return node->Destroy();
    }
    // A bomb already on its way back must not start its flight again from a new point.
    if (fly2Boss || !robotBossCtrl) return;
    fly2Boss = true;
    if (animation) animation->Play("fly");
    if (bombHint) bombHint->SetActive(false);
    // Draws 0.3, 0.4 or 0.5 of the way to the boss; the lift below is 4 to 7.6, which bends the
    // path upward.
    const float share = static_cast<float>(Random::Int(3, 6)) / 10;
    const float lift = 4 * static_cast<float>(Random::Int(10, 20)) / 10;
    p0 = node->Position();
    p1 = Lerp(p0, robotBossCtrl->node->Position(), share) + Vec3::Up() * lift;
}

void ChildRobotCtrl::Fly2Boss() {
    // The flight ends on him: at the usual speeds one frame carries the bomb far past the boss, which it would then
    // never touch, and it would fly on for ever without hurting him.
    t = std::min(t + Time::Delta() * flySpeed, 1.0f);
    const Node& boss = *robotBossCtrl->node;
    const Vec3 targetPos = boss.Position() + boss.Up() * kAimHeight;
    // A quadratic curve: halfway, p0 and the target weigh a quarter each and p1 a half. The target
    // is read anew each frame, so the end follows a moving boss.
    node->SetPosition(Lerp(Lerp(p0, p1, t), Lerp(p1, targetPos, t), t));
    if (t >= 1) HitBoss();
}

void ChildRobotCtrl::HitBoss() {
    // Both the contact and the end of the flight lead here, and isSpent lets just the first of
    // them hurt him.
    if (!std::exchange(isSpent, true) && robotBossCtrl) robotBossCtrl->GetHurt();
    node->Destroy();
}

// Only starts the clip; the node stays until DieAnimEnd is called.
void ChildRobotCtrl::Die() {
    isDying = true;
    if (animator) animator->SetInt("hurtID", kDeathClip);
}

}  // namespace lumenar
