/*
 * Moves a node along the spline of one road piece after another, at the hero's current speed. Init
 * finds the first piece, measures the height above its spline and frees the node from its parent;
 * each MoveForward then advances the distance, and Enter switches to the next piece once the
 * spline is used up. Without a spline or a hero, a step does nothing.
 */
#include "game/obstacles/motion/ObjSplineRun.h"

#include "core/log/VelkoLog.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/ground/Ground.h"

namespace lumenar {
namespace {

const Register<ObjSplineRun> kRegistered;

}  // namespace

void ObjSplineRun::Describe(Type<ObjSplineRun>& type) {
    type.Field("rotSpeed", &ObjSplineRun::rotSpeed)
        .Method("Init", &ObjSplineRun::Init)
        .Method("Move", &ObjSplineRun::Move);
}

bool ObjSplineRun::Enter(Ref<Ground> ground) {
    curGround = ground;
    spline = ground ? ground->Get<Spline>() : nullptr;
    curDistance = 0;
    if (spline) spline->Init();
    return bool(spline);
}

void ObjSplineRun::Init() {
    if (!Enter(GetInParents<Ground>())) return VelkoLog::Warning(node, "stands on no road piece with a spline");
    trackInfo = spline->GetPointAtDistance(0);
    height = node->Position().y - trackInfo.position.y;
    node->SetParent(nullptr);
    MoveForward();
}

void ObjSplineRun::MoveForward() {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (!spline || !hero) return;
    const float seconds = Time::Delta();
    curDistance += seconds * hero->currentSpeed;
    // The fall is linear, by gravity times seconds, and stops at zero so that the node does not
    // sink below the spline.
    if (height > 0) height = std::max(height - hero->gravity * seconds, 0.0f);

    const Vec3 before = trackInfo.position;
    trackInfo = spline->GetPointAtDistance(curDistance);
    // `trackInfo` outlives a change of piece, so the first step on a new one is measured from the
    // last point on the old.
    moveDirect = trackInfo.position - before;
    node->SetPosition(trackInfo.position + node->Up() * height);
    node->SetRotation(Lerp(node->Rotation(), spline->GetQuaternionAtDistance(curDistance), rotSpeed * seconds));
    if (curDistance >= spline->lengthTotal) Enter(curGround->nextGround);
}

}  // namespace lumenar
