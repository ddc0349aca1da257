// From the finger to a point in the world, and from that point to the hero's pose.

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/hero/skills/HitEffects.h"
#include "game/monsters/weapons/BulletEmitter.h"
#include "game/run/flow/Master.h"
#include "game/run/streaming/GroundManager.h"
#include "game/monsters/control/MonsterControl.h"
#include "ui/run/ShootCanvas.h"
#include "ui/bridge/NXUIInterface.h"

namespace lumenar {
namespace {

// The test comes after the cross is lifted by `crossOffset`. On a screen 1000 high the limit is y
// = 50. With an offset of 0.1 a finger at y = 10 stands at 110 and still moves the aim, jitter
// aside.
constexpr float kIgnoredHeight = 0.05f;  ///< a finger in this lowest share of the screen does not move the aim
constexpr float kCrossShowTime = 0.5f;
constexpr float kProbeLength = 20;
constexpr float kProbeHeight = 2;
constexpr float kProbeReach = 500;
constexpr float kNoMonsterDistance = 9999;
constexpr float kWristBend = 60;

/// The way from a bone to a point fixed in it, which is made when it is first needed.
Vec3 GuideDirection(Ref<Node>& guide, Ref<Node> bone, std::string_view name, Vec3 place) {
    // The guide is a child of the bone, so it is placed once. Afterwards the difference of the two
    // world positions follows each turn of the bone.
    if (!guide) {
        guide = Node::Create(name, bone);
        guide->SetLocalPosition(place);
    }
    return guide->Position() - bone->Position();
}

// The turn is multiplied from the left, so it acts about world axes. The callers build their turns
// from world positions.
void Turn(Node& bone, Quat turn) { bone.SetRotation(turn * bone.Rotation()); }

}  // namespace

// Whatever z the screen point had is replaced by `depth`, so a jittered or stale z does no harm
// here.
Vec3 BulletEmitter::AtDepth(Vec3 screenPoint, float depth) const { return Cam->ScreenToWorld(screenPoint.WithZ(depth)); }

Vec3 BulletEmitter::InParentFrame(Vec3 world) const {
    const Ref<Node> parent = node->Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

// Finds the world point under the cross and keeps the cross in `crossPosition` for the lock ray
// and the first fallback aim. Only with `needShowCross` is the finger lifted and jittered and the
// cross drawn.
Vec3 BulletEmitter::GetWorldTargetPos(Vec3 inputmousePos, bool needShowCross) {
    const float screenHeight = engine::Screen::Size().y;
    if (needShowCross) {
        inputmousePos.y += screenHeight * crossOffset;
        for (int axis = 0; axis < 3; ++axis) inputmousePos[axis] += Random::Float(-crossRandRange, crossRandRange);
    }
    // A point below the limit leaves `lastInputPos` alone, so the aim stays where it last was
    // instead of dropping to the hero's feet.
    if (inputmousePos.y >= screenHeight * kIgnoredHeight) lastInputPos = inputmousePos;
    crossPosition = lastInputPos;

    const LayerMask backdrop = LayerMask::Of({"AirWall", "Ground", "Default"});
    const auto hit = engine::Physics::Raycast(Cam->ScreenRay(crossPosition.XY()), RayCastCheckDis, backdrop);
    if (!hit) isCrossTarget = false;

    if (needShowCross) {
        // Reads `crossPosition`, so it has to come after the assignment above.
        DrawLockRayLine();
        if (NXUIInterface::instance) {
            NXUIInterface::instance->SetCrossPosition(crossPosition, false, isCrossTarget);
        } else if (ShootCanvas::instance) {
            ShootCanvas::instance->ShowCross(crossPosition, kCrossShowTime);
        }
    }
    // Without a backdrop the aim still gets a point, `laserLength` deep under the cross, so
    // callers need no failure case.
    return hit ? hit->point : AtDepth(crossPosition, laserLength);
}

// Does nothing outside the barrage. The nodes are switched on first, then the end is computed,
// because the streak, `bulletPos` and the main fire point are all led to the same `lockRayEndPos`.
void BulletEmitter::DrawLockRayLine() {
    if (!firerayLine || !launchportTrans || !IsBarrage()) return;
    firerayLine->node->SetActive(true);
    launchportTrans->SetActive(true);
    UpdateLockRayEnd();
    if (const auto streak = firerayLine->Get<FireLineParticleSystemControl>()) {
        streak->SetPS(node, launchportTrans, lockRayEndPos);
        StretchLockRay();
    }
    if (bulletPos) {
        bulletPos->SetPosition(launchportTrans->Position());
        bulletPos->LookAt(lockRayEndPos);
    }
    if (const Ref<Node> point = MainFirePoint()) point->LookAt(lockRayEndPos);
}

void BulletEmitter::UpdateLockRayEnd() {
    // The end takes the muzzle's own depth before the camera, so the line runs across the view
    // from the muzzle to the cross and not into the scene.
    lockRayEndPos = AtDepth(crossPosition, Cam->WorldToScreen(launchportTrans->Position()).z);
}

void BulletEmitter::StretchLockRay() {
    firerayLine->SetPoint(0, InParentFrame(launchportTrans->Position()));
    firerayLine->SetPoint(1, InParentFrame(lockRayEndPos));
}

// Runs each frame before the trigger is read, because camera and muzzle may have moved since the
// line was drawn. It goes once `needRotUpBody` is false, and ReleaseTrigger clears that only when
// the burst is over.
void BulletEmitter::RefreshLockRay() {
    if (!IsBarrage() || !launchportTrans || !firerayLine || !firerayLine->node->IsActiveSelf()) return;
    UpdateLockRayEnd();
    StretchLockRay();
    if (!needRotUpBody) HideFireRayLine();
}

Ref<MonsterControl> BulletEmitter::GetTargetMonster(Vec3 mousPos) const {
    const Node& hero = *PlayerControl::Instance()->node;
    const Vec3 aim = Cam->ScreenRay(mousPos.XY()).PointAt(kProbeLength);
    // The height is dropped after scaling, so a steep aim gives a shorter vector and the side rays
    // spread wider. For a level aim with `rayRange` 2 they stand about 6 degrees to each side (2
    // against 20).
    const Vec3 ahead = ((aim - hero.Position()).Normalized() * kProbeLength).WithY(0);
    const Vec3 origin = hero.Position() + Vec3::Up() * kProbeHeight;

    Ref<MonsterControl> nearest;
    for (const float side : {rayRange, -rayRange, 0.0f}) {
        const Ref<MonsterControl> found = GetMonsterByRay({origin, ahead + hero.Right() * side});
        // A find gives way only to one at least as near. The middle ray comes last, so at equal
        // distance the monster straight ahead wins.
        if (found && !(nearest && nearest->disToPlayer < found->disToPlayer)) nearest = found;
    }
    return nearest;
}

// The collider may sit on the monster's node or one level below it, and no deeper parent is
// searched. The distance is written into the monster itself, and GetTargetMonster compares that
// field.
Ref<MonsterControl> BulletEmitter::GetMonsterByRay(const engine::Ray& ray) {
    const auto hit = engine::Physics::Raycast(ray, kProbeReach, LayerMask::Of("Monster"));
    if (!hit) return nullptr;
    Ref<MonsterControl> monster = hit->node->Get<MonsterControl>();
    if (!monster && hit->node->Parent()) monster = hit->node->Parent()->Get<MonsterControl>();
    if (monster) monster->disToPlayer = GetMonsterDis(monster);
    return monster;
}

float BulletEmitter::GetMonsterDis(Ref<MonsterControl> monster) {
    if (!monster) return kNoMonsterDistance;
    return Distance(monster->node->Position(), PlayerControl::Instance()->node->Position());
}

void BulletEmitter::UpdateFirePoint() {
    // A gun that names no bones to turn stands as its model holds it, spine and all: the mechs' guns are built in.
    if (fireModelNeedRot.empty()) return;
    // The spine goes first. The arm is then measured from where the bones stand after that turn.
    if (bodySpine) TurnSpine();
    if (shooterType != ShooterType::主角 || !launchportTrans) return;
    for (const Ref<Node>& bone : fireModelNeedRot) {
        if (!bone) continue;
        TurnArm(*bone);
        if (wristTrans && fingerTrans) TurnWrist(*bone);
    }
}

// The bones of the cast rest unrotated: y runs up the spine, and z is its front and the thumb's side of a hand.

void BulletEmitter::TurnSpine() {
    const Ref<PlayerModelController> model = PlayerModelController::OfHero();
    if (!model) return;
    const Vec3 way = model->node->InverseTransformDirection(fireTargetPos - bodySpine->Position());
    // The way is taken in the model's frame, where 0 is straight ahead. A target at x = 1, z = 1
    // gives 45 degrees; one at x = 1, z = 0 gives 90, which is cut to 70 by default.
    const float yaw = Clamp(std::atan2(way.x, way.z) * engine::kRadToDeg, -MaxBodyRotAngle, MaxBodyRotAngle);
    bodySpine->SetLocalEuler({bodySpine->LocalEuler().x, yaw, 0});
}

void BulletEmitter::TurnArm(Node& bone) {
    const Vec3 shoulder = bone.Position();
    // Swings the line from shoulder to muzzle onto the line from shoulder to target. The bone's
    // own axes do not matter, only where the muzzle is.
    Turn(bone, Quat::FromTo(launchportTrans->Position() - shoulder, fireTargetPos - shoulder));
    if (!bodySpine) return;

    // The arm may not swing through the chest.
    const Vec3 bodyForward = GuideDirection(forwardHelpTrans, bodySpine, "forward辅助点", Vec3::Forward());
    const Vec3 bodyRight = GuideDirection(rightHelpTrans, bodySpine, "right辅助点", Vec3::Right());
    // Measured again, since the turn above has moved the muzzle.
    const Vec3 arm = launchportTrans->Position() - shoulder;
    const float excess = Angle(arm, bodyForward) - MaxHandRotAngle;
    // Only an arm on the body's left is held back. At 85 degrees from the front with a limit of
    // 70, it is turned 15 degrees towards the front.
    if (Dot(arm, bodyRight) < 0 && excess > 0) Turn(bone, Quat::AngleAxis(excess, Cross(arm, bodyForward)));
}

void BulletEmitter::TurnWrist(const Node& bone) {
    const Vec3 arm = wristTrans->Position() - bone.Position();
    const Vec3 wristUp = GuideDirection(wristUpHelpTrans, wristTrans, "Up辅助点", Vec3::Forward());
    // The wanted line of the finger is the arm's line bent by `kWristBend` degrees towards the
    // wrist's up side.
    const Vec3 wanted = Quat::AngleAxis(kWristBend, Cross(arm, wristUp)) * arm;
    Turn(*wristTrans, Quat::FromTo(fingerTrans->Position() - wristTrans->Position(), wanted));
    if (Master::gameMode == GameMode::Defense || GroundManager::IsRoadReversed()) {
        // Added last, because a turn made after it would lead the finger back onto the wanted
        // line.
        wristTrans->SetLocalEuler(wristTrans->LocalEuler() + fixWristEuler);
    }
}

// Whatever part of the directions runs along `axis` is ignored: about the up axis, a difference in
// height alone gives no angle.
float BulletEmitter::AngleAroundAxis(Vec3 dirA, Vec3 dirB, Vec3 axis) {
    return SignedAngle(ProjectOnPlane(dirA, axis), ProjectOnPlane(dirB, axis), axis);
}

void BulletEmitter::UpdateLaser() {
    const bool isOnUI = NXUIInterface::instance && NXUIInterface::instance->IsPointOnUI();
    const bool isAiming = engine::Input::IsPointerHeld() && !isOnUI;
    if (laser) laser->SetActive(isAiming);
    if (!isAiming || !firePoint) return;
    // The direction is measured from the emitter's node, although it is `firePoint` that turns.
    firePoint->SetForward(AtDepth(Vec3(engine::Input::PointerPosition()), laserLength) - node->Position());
}

void BulletEmitter::DrawnMonsterLine() const {
    engine::Physics::Raycast(Cam->ScreenRay(crossPosition.XY()), kProbeReach, LayerMask::Of({"Ground", "AirWall"}));
}

}  // namespace lumenar
