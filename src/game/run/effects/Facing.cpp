/*
 * Places, turns or scales nodes anew in each frame, against the main camera, another node or the
 * clock. Offsets, distances and original scales are taken once, on creation, and later frames
 * compute from them, so errors don't add up. The scrolled content is the exception: it moves on
 * from its own last position towards a target that drags shift.
 */
#include "game/run/effects/Facing.h"

#include "core/text/StringUtil.h"

namespace lumenar {

using engine::Camera;

const Register<LookAtMainCamera, BiaoJiRotToCamera, EarthKeepUpAxis, FixScaleByCameraDistance, SimpleRotation,
               ScrollObject>
    kRegistered;

void LookAtMainCamera::Describe(Type<LookAtMainCamera>& type) { type.Field("LookType", &LookAtMainCamera::LookType); }

void LookAtMainCamera::Step() {
    const Ref<Camera> camera = Camera::Main();
    // A scene between cameras has nothing to face.
    if (!camera) return;
    if (LookType == 0) {
        node->LookAt(camera->node->Position(), camera->node->Up());
    } else {
        // Half a turn about the camera's own up axis makes the node's forward run against the view
        // direction.
        node->SetRotation(camera->node->Rotation() * Quat::Euler(0, 180, 0));
    }
}

void BiaoJiRotToCamera::Describe(Type<BiaoJiRotToCamera>& type) {
    type.Field("rotCenter", &BiaoJiRotToCamera::rotCenter);
}

void BiaoJiRotToCamera::OnCreated() {
    orilocalPosition = node->LocalPosition();
    dis = Distance(node->Position(), rotCenter->Position());
    FindCamera();
    if (camTrans) Place();
}

void BiaoJiRotToCamera::Step() { camTrans ? Place() : FindCamera(); }

void BiaoJiRotToCamera::FindCamera() {
    if (const Ref<Camera> camera = Camera::Main()) camTrans = camera->node;
}

void BiaoJiRotToCamera::Place() {
    // The centre itself is turned, and first: its forward is then the direction to the camera,
    // along which the marker is set `dis` away.
    rotCenter->LookAt(camTrans->Position());
    node->SetPosition(rotCenter->Position() + rotCenter->Forward() * dis);
}

void EarthKeepUpAxis::Describe(Type<EarthKeepUpAxis>& type) { type.Field("target", &EarthKeepUpAxis::target); }

void EarthKeepUpAxis::OnCreated() { offset = node->Position() - target->Position(); }

void EarthKeepUpAxis::Step() {
    // A target destroyed with its scene leaves the node where it was.
    if (!target) return;
    node->SetPosition(target->Position() + offset);
    node->LookAt(target->Position());
}

void FixScaleByCameraDistance::Describe(Type<FixScaleByCameraDistance>& type) {
    type.Field("maxScaleDis", &FixScaleByCameraDistance::maxScaleDis)
        .Field("scalefactor", &FixScaleByCameraDistance::scalefactor);
}

void FixScaleByCameraDistance::LateStep() {
    if (!mainCam) mainCam = Camera::Main();
    if (!mainCam || mainCam->orthographic) return;
    dis = std::abs(mainCam->WorldToScreen(node->Position()).z);
    // With an original scale of 1, a factor of 0.01 and a depth of 50 below the limit, the node
    // gets 1 + 50 * 0.01 = 1.5 on all axes; only the original x enters.
    node->SetLocalScale(dis >= maxScaleDis ? oriScale : Vec3::One() * (oriScale.x + dis * scalefactor));
}

void SimpleRotation::Describe(Type<SimpleRotation>& type) {
    type.Field("velocity", &SimpleRotation::velocity)
        .Field("rotationVector", &SimpleRotation::rotationVector)
        .Field("mantainOriginalRotation", &SimpleRotation::mantainOriginalRotation);
}

void SimpleRotation::Step() {
    // The angle comes from the clock, not from added steps: 90 degrees a second about y stands at
    // 270 after 3 seconds.
    const Quat spin = Quat::Euler(rotationVector * (velocity * Time::Now()));
    node->SetLocalRotation(mantainOriginalRotation ? original * spin : spin);
}

void ScrollObject::Describe(Type<ScrollObject>& type) {
    type.Field("maxHight", &ScrollObject::maxHight)
        .Field("dragSpeed", &ScrollObject::dragSpeed)
        .Field("moveSpeed", &ScrollObject::moveSpeed)
        .Method("OnDrag", &ScrollObject::OnDrag);
}

void ScrollObject::OnDrag(Vec2 delta) {
    targetPos.y += delta.y * dragSpeed;
    engine::Log::Info("I AM DRAG  " + StringUtil::ToString(targetPos));
}

void ScrollObject::Step() {
    // A scene without the content to scroll has nothing to move.
    if (!trans) return;
    const Vec3 position = LerpUnclamped(trans->LocalPosition(), targetPos, moveSpeed * Time::Delta());
    trans->SetLocalPosition(position);
    // The content's position is tested, not the target. With `maxHight` at -300, content at -320
    // gets -300 as its target and glides back over the next frames.
    if (position.y > 0) {
        targetPos.y = 0;
    } else if (position.y < maxHight) {
        targetPos.y = maxHight;
    }
}

}  // namespace lumenar
