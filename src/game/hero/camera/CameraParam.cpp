/*
 * Fills in the defaults of the camera sets and hands a finished set to the follow camera. A change
 * record is built in layers: the base constructor runs first and the derived one overrides some of
 * its values, so whatever the derived one does not name comes from the base. StartUpdate is where
 * a record takes effect, on the hero's model and on the rig.
 */
#include "game/hero/camera/CameraParam.h"

#include "game/hero/camera/CameraFollow.h"
#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"

namespace lumenar {

namespace {

// Both constructors below need this, because the base leaves aniSpeed at 0, which would freeze the
// easing.
constexpr float kUsualChangeSpeed = 5;

}  // namespace

ChangeCameraAttriInfo::ChangeCameraAttriInfo()
    : CameraParam{.distance = 10, .height = 5, .distanceDamping = 10, .shiftDamping = 3, .heightDamping = 1, .targetPosDamping = 10, .targetRotDamping = 3, .fieldOfViewDamping = 10, .farDamping = 10} {}

void ChangeCameraAttri::Describe(Type<ChangeCameraAttri>& type) {
    type.Field("ConfigId", &ChangeCameraAttri::ConfigId)
        .Field("configName", &ChangeCameraAttri::configName)
        .Field("distance", &ChangeCameraAttri::distance)
        .Field("height", &ChangeCameraAttri::height)
        .Field("shiftAngle", &ChangeCameraAttri::shiftAngle)
        .Field("XShiftAngle", &ChangeCameraAttri::XShiftAngle)
        .Field("lookHeight", &ChangeCameraAttri::lookHeight)
        .Field("followTargetFix_Z", &ChangeCameraAttri::followTargetFix_Z)
        .Field("fieldOfView", &ChangeCameraAttri::fieldOfView)
        .Field("farClipPlane", &ChangeCameraAttri::farClipPlane)
        .Field("useOrthographic", &ChangeCameraAttri::useOrthographic)
        .Field("size", &ChangeCameraAttri::size)
        .Field("aniSpeed", &ChangeCameraAttri::aniSpeed)
        .Field("fixPlayerModelScale", &ChangeCameraAttri::fixPlayerModelScale)
        .Field("targetPos", &ChangeCameraAttri::targetPos)
        .Field("targetRot", &ChangeCameraAttri::targetRot)
        .Field("targetPosDamping", &ChangeCameraAttri::targetPosDamping)
        .Field("targetRotDamping", &ChangeCameraAttri::targetRotDamping)
        .Field("fieldOfViewDamping", &ChangeCameraAttri::fieldOfViewDamping)
        .Field("farDamping", &ChangeCameraAttri::farDamping)
        .Field("distanceDamping", &ChangeCameraAttri::distanceDamping)
        .Field("heightDamping", &ChangeCameraAttri::heightDamping)
        .Field("shiftDamping", &ChangeCameraAttri::shiftDamping)
        .Field("isFollowTarget", &ChangeCameraAttri::isFollowTarget)
        .Field("isAutoRotate", &ChangeCameraAttri::isAutoRotate);
}

// Height 5, distanceDamping 10, heightDamping 1 and farDamping 10 stay as the base set them. With
// aniSpeed 5 as multiplier, a shiftDamping of 5 acts as 25 per second.
ChangeCameraAttri::ChangeCameraAttri() {
    distance = 3;
    lookHeight = 5;
    fieldOfView = 70;
    farClipPlane = 600;
    size = 1;
    aniSpeed = kUsualChangeSpeed;
    targetPos = {0, 8, -2.5f};
    targetRot = {-30, 0, 0};
    targetPosDamping = targetRotDamping = shiftDamping = 5;
    fieldOfViewDamping = 0;
}

// Only the CameraParam part is copied. The look height, z fix and size stay 0 and the model scale
// factor stays 1, whatever record the set came from.
ChangeCameraAttri::ChangeCameraAttri(const CameraParam& param) {
    Clone(param);
    aniSpeed = kUsualChangeSpeed;
}

// Hero and rig are checked separately, so the absence of one does not stop the change to the
// other. The scale is a product: a factor of 1.5 with oriScale 0.8 passes 1.2 to the model.
void ChangeCameraAttri::StartUpdate(float oriScale) const {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (hero && hero->playerModelCtrl) hero->playerModelCtrl->ChangeModelScale(fixPlayerModelScale * oriScale);
    if (CameraFollow::Instance) CameraFollow::Instance->ChanageCameraAttri(*this);
}

ChangeCameraAttriEvent::ChangeCameraAttriEvent(float distance, float height, float shiftAngle, float lookHeight, float followTargetFix_Z, float fieldOfView, float farClipPlane, bool useOrthographic, float size, float /*aniSpeed*/, float xshiftAngle, float /*shiftDis*/)
    : GameEvent(Name), distance(distance), height(height), shiftAngle(shiftAngle), XShiftAngle(xshiftAngle), lookHeight(lookHeight), followTargetFix_Z(followTargetFix_Z), fieldOfView(fieldOfView), farClipPlane(farClipPlane), useOrthographic(useOrthographic), size(size) {}

// The order differs from that of ChangeCameraAttriEvent: here lookHeight comes before shiftAngle,
// and the far plane before the field of view. They are all floats, so swapped arguments still
// compile.
CameraAttribute::CameraAttribute(float distance, float height, float lookHeight, float shiftAngle, float farclip, float fov, float followTargetFix_Z, bool useOrthographic, float size)
    : distance(distance), height(height), lookHeight(lookHeight), shiftAngle(shiftAngle), farClipPlane(farclip), fieldOfView(fov), followTargetFix_Z(followTargetFix_Z), useOrthographic(useOrthographic), size(size) {}

}  // namespace lumenar
