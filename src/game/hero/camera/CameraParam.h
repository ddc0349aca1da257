#pragma once
#include "core/Vocabulary.h"
#include "core/events/GameEvent.h"

namespace lumenar {

/// Where the follow camera is to be, and how quickly each value gets there. Dampings are rates per second.
struct CameraParam {
    float distance = 0;  ///< the rig stands twice this far behind its target
    float height = 0;
    float shiftAngle = 0;   ///< yaw of the offset
    float XShiftAngle = 0;  ///< pitch of the offset
    float distanceDamping = 0;
    float shiftDamping = 0;
    float heightDamping = 0;
    bool isFollowTarget = true;
    bool isAutoRotate = true;
    float fieldOfView = 0;
    float farClipPlane = 0;
    Vec3 targetPos;  ///< this and the next: the target's pose on the hero
    Vec3 targetRot;
    float targetPosDamping = 0;
    float targetRotDamping = 0;
    float fieldOfViewDamping = 0;
    float farDamping = 0;
    bool useOrthographic = false;

    /// Takes the set of a camera-change record too.
    void Clone(const CameraParam& param) { *this = param; }
};

/// A named set with the speed of the change to it, as level triggers keep it.
struct ChangeCameraAttriInfo : CameraParam {
    ChangeCameraAttriInfo();

    int ConfigId = 0;
    std::string configName = "相机参数";
    float lookHeight = 0;
    float followTargetFix_Z = 0;
    float size = 0;
    float aniSpeed = 0;  ///< multiplies every damping; 0 freezes the camera's easing
    float fixPlayerModelScale = 1;

    void DeSerialize(const ChangeCameraAttriInfo& info) { *this = info; }
};

/// A camera change that level scripts, bosses and shows apply.
struct ChangeCameraAttri : ChangeCameraAttriInfo {
    static void Describe(Type<ChangeCameraAttri>& type);

    ChangeCameraAttri();
    /// A snapshot of a set, to come back to.
    explicit ChangeCameraAttri(const CameraParam& param);
    explicit ChangeCameraAttri(const ChangeCameraAttriInfo& info) : ChangeCameraAttriInfo(info) {}

    /// Applies the change, and scales the hero's model from `oriScale`.
    void StartUpdate(float oriScale) const;
};

struct ChangeCameraAttriEvent : GameEvent {
    static constexpr const char* Name = "CHANGE_CAMERA_ATTRI_EVT";

    /// Keeps neither `aniSpeed` nor `shiftDis`.
    ChangeCameraAttriEvent(float distance, float height, float shiftAngle, float lookHeight, float followTargetFix_Z,
                           float fieldOfView, float farClipPlane, bool useOrthographic, float size, float aniSpeed,
                           float xshiftAngle, float shiftDis);

    float distance;
    float height;
    float shiftAngle;
    float XShiftAngle;
    float lookHeight;
    float followTargetFix_Z;
    float fieldOfView;
    float farClipPlane;
    bool useOrthographic;
    float size;
    float aniSpeed = 0;
};

/// A camera preset of the older, simpler kind.
struct CameraAttribute {
    CameraAttribute() = default;
    CameraAttribute(float distance, float height, float lookHeight, float shiftAngle, float farclip, float fov,
                    float followTargetFix_Z, bool useOrthographic, float size);

    std::string info = "配置名称";
    float distance = 10;
    float height = 3;
    float lookHeight = 0;
    float shiftAngle = 0;
    float XShiftAngle = 0;
    float farClipPlane = 150;
    float fieldOfView = 50;
    float followTargetFix_Z = 0;
    bool useOrthographic = false;
    float size = 0;

    void Copy(const CameraAttribute& /*attri*/) {}
};

}  // namespace lumenar
