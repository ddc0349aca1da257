/*
 * Copies the follow camera's parameters between a plain record and the live rig, and fires two
 * animation triggers from keys. Both directions go through one template for the fields that share
 * a name, and each adds MaxFOV and the X shift by hand, as their types or names differ. Loading a
 * record also writes to the camera under the rig.
 */
#include "game/monsters/actions/CameraTools.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/hero/camera/CameraFollow.h"

namespace lumenar {
namespace {

const Register<CameraAdjustTool, ArmorCameraMove> kRegistered;

/// Between the record and the rig, either way.
void CopyParameters(const auto& from, auto& to) {
    // Each name here must exist on both types, since the template is used both ways. The record's
    // id and lookHeight are not carried.
    to.targetPos = from.targetPos;
    to.targetRot = from.targetRot;
    to.targetPosDamping = from.targetPosDamping;
    to.targetRotDamping = from.targetRotDamping;
    to.distance = from.distance;
    to.distanceDamping = from.distanceDamping;
    to.height = from.height;
    to.heightDamping = from.heightDamping;
    to.shiftAngle = from.shiftAngle;
    to.shiftDamping = from.shiftDamping;
    to.fieldOfView = from.fieldOfView;
    to.fieldOfViewDamping = from.fieldOfViewDamping;
    to.farClipPlane = from.farClipPlane;
    to.farDamping = from.farDamping;
    to.isFollowTarget = from.isFollowTarget;
    to.isAutoRotate = from.isAutoRotate;
}

}  // namespace

void CameraAdjustData::Serialize(const CameraFollow& rig) {
    CopyParameters(rig, *this);
    // Drops the fraction: 70.9 is kept as 70 and goes back as 70.0.
    MaxFOV = static_cast<int>(rig.MaxFOV);
    XshiftAngle = rig.xShiftAngle;
}

void CameraAdjustData::Deserialize(CameraFollow& rig) const {
    CopyParameters(*this, rig);
    rig.MaxFOV = static_cast<float>(MaxFOV);
    rig.xShiftAngle = XshiftAngle;
    // Dereferenced unchecked, so the rig needs a descendant of this name that carries a Camera.
    engine::Camera& camera = *rig.node->FindDescendant("Main Camera")->Get<engine::Camera>();
    camera.fieldOfView = fieldOfView;
    camera.farClip = farClipPlane;
}

void CameraAdjustTool::Describe(Type<CameraAdjustTool>& type) {
    type.Field("id", &CameraAdjustTool::id);
}

void ArmorCameraMove::Describe(Type<ArmorCameraMove>& type) {
    type.Field("cameraAni", &ArmorCameraMove::cameraAni);
}

void ArmorCameraMove::Step() {
    if (engine::Input::WentDown(engine::Key::K)) cameraAni->SetTrigger("PlayArmorAni");
    if (engine::Input::WentDown(engine::Key::L)) cameraAni->SetTrigger("PlayArmorBac");
}

}  // namespace lumenar
