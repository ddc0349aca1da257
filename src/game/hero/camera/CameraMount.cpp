/*
 * Makes a node trail the hero by taking his sideways and vertical movement back out of its local
 * position, then easing that offset to zero. Each late step measures his movement since the one
 * before, so the remembered position is renewed every time, even when the movement is too large to
 * trail.
 */
#include "game/hero/camera/CameraMount.h"

#include "game/hero/control/PlayerControl.h"
#include "game/hero/movement/Running.h"

namespace lumenar {

namespace {

const Register<CameraMount> kRegistered;

constexpr int kBeforeTheRig = -10;

}  // namespace

void CameraMount::Describe(Type<CameraMount>& type) {
    type.Field("sideDamping", &CameraMount::sideDamping)
        .Field("liftDamping", &CameraMount::liftDamping)
        .Field("slack", &CameraMount::slack)
        .StepOrder(kBeforeTheRig);
}

void CameraMount::OnStarted() { lastHeroPosition = node->Parent()->Position(); }

void CameraMount::LateStep() {
    const PlayerControl& hero = *GetInParents<PlayerControl>();
    const Vec3 step = hero.node->Position() - std::exchange(lastHeroPosition, hero.node->Position());
    const Vec3 along = hero.IsSplineRun() ? hero.node->Forward() : hero.running->groundMoveDirection;
    const Vec3 across = hero.node->InverseTransformDirection(ProjectOnPlane(step, along));

    Vec3 trail = node->LocalPosition();
    // More than the slack in one frame is a move to another place, which the camera makes at once.
    if (across.Length() < slack) trail -= across;
    // With sideDamping 7, a frame of 0.02 s removes 14 percent of the side offset. The z offset is
    // dropped outright.
    trail = {Lerp(trail.x, 0, sideDamping * Time::Delta()), Lerp(trail.y, 0, liftDamping * Time::Delta()), 0};
    node->SetLocalPosition(ClampLength(trail, slack));
}

}  // namespace lumenar
