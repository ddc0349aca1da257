/*
 * Moves, turns or aims a node once a frame. The follow and look-at components read another node in
 * each step, while the two constant-speed ones scale their rate by the frame time and keep no
 * state between steps. `SetFollow` and `SetLook` run the start and then one step by hand, so a
 * button press has the same effect as a first frame.
 */
#include "core/velko/VelkoMotion.h"

#include "core/log/VelkoLog.h"
#include "engine/render/Camera.h"

namespace lumenar {
namespace {
const Register<VelkoFollow, VelkoLookAt, VelkoMonoMove, VelkoMonoRotation> kRegistered;
}

void VelkoFollow::Describe(Type<VelkoFollow>& type) {
    type.Field("target", &VelkoFollow::target)
        .Field("isGlobal", &VelkoFollow::isGlobal)
        .Field("isRot", &VelkoFollow::isRot)
        .Field("isPosX", &VelkoFollow::isPosX)
        .Field("isPosY", &VelkoFollow::isPosY)
        .Field("isPosZ", &VelkoFollow::isPosZ)
        .Method("SetFollow", &VelkoFollow::SetFollow);
}

void VelkoFollow::SetFollow() {
    OnStarted();
    Step();
}

void VelkoFollow::OnStarted() {
    if (!target) SetEnabled(false);
    // Read in the same space that `Step` writes. After a change of `isGlobal`, the held axes need
    // a new start, or they keep numbers from the other space.
    selfVec = isGlobal ? node->Position() : node->LocalPosition();
}

void VelkoFollow::Step() {
    if (!target) return VelkoLog::Error("跟随目标为空");
    const Vec3 goal = isGlobal ? target->Position() : target->LocalPosition();
    // With `isPosY` off, a start at (1, 2, 3) and a target at (5, 6, 7) give (5, 2, 7).
    selfVec = {isPosX ? goal.x : selfVec.x, isPosY ? goal.y : selfVec.y, isPosZ ? goal.z : selfVec.z};
    if (isGlobal) {
        node->SetPosition(selfVec);
        if (isRot) node->SetRotation(target->Rotation());
    } else {
        node->SetLocalPosition(selfVec);
        if (isRot) node->SetLocalRotation(target->LocalRotation());
    }
}

void VelkoLookAt::Describe(Type<VelkoLookAt>& type) {
    type.Field("target", &VelkoLookAt::target).Method("SetLook", &VelkoLookAt::SetLook);
}

void VelkoLookAt::SetLook() {
    OnStarted();
    Step();
}

void VelkoLookAt::OnStarted() {
    if (target) return;
    if (const auto camera = engine::Camera::Main()) {
        // The camera is stored as the target, so a later change of main camera is not followed.
        target = camera->node;
    } else {
        SetEnabled(false);
    }
}

void VelkoLookAt::Step() {
    if (target) return node->LookAt(target->Position());
    // The target went with its scene object after the start: there is nothing to turn to, so say so once and stop
    // rather than fail in every frame.
    VelkoLog::Error(node, "has nothing to look at");
    SetEnabled(false);
}

void VelkoMonoMove::Describe(Type<VelkoMonoMove>& type) {
    type.Field("moveSpace", &VelkoMonoMove::moveSpace).Field("moveSpeed", &VelkoMonoMove::moveSpeed);
}

// A speed of 2 on an axis moves the node 0.04 in a frame of 0.02 seconds, so the pace does not
// depend on the frame rate.
void VelkoMonoMove::Step() { node->Translate(moveSpeed * Time::Delta(), moveSpace); }

void VelkoMonoRotation::Describe(Type<VelkoMonoRotation>& type) {
    type.Field("rotSpace", &VelkoMonoRotation::rotSpace)
        .Field("isAngle", &VelkoMonoRotation::isAngle)
        .Field("rotSpeed", &VelkoMonoRotation::rotSpeed)
        .Field("rotAxis", &VelkoMonoRotation::rotAxis)
        .Field("rotAngle", &VelkoMonoRotation::rotAngle);
}

void VelkoMonoRotation::Step() {
    if (isAngle) {
        node->Rotate(rotAxis, rotAngle * Time::Delta(), rotSpace);
    } else {
        node->Rotate(rotSpeed * Time::Delta(), rotSpace);
    }
}

}  // namespace lumenar
