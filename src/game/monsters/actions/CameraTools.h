#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Animator;
}

namespace lumenar {

class CameraFollow;

/// The follow camera's parameters, as the tuning tools keep them.
struct CameraAdjustData {
    int id = 0;
    int MaxFOV = 70;
    Vec3 targetPos, targetRot;
    float targetPosDamping = 0, targetRotDamping = 0;
    float distance = 10, distanceDamping = 10;
    float height = 5, heightDamping = 2;
    float shiftAngle = 0, XshiftAngle = 0, shiftDamping = 3;
    float lookHeight = 0;
    float fieldOfView = 0, fieldOfViewDamping = 1;
    float farClipPlane = 0, farDamping = 1;
    bool isFollowTarget = true;
    bool isAutoRotate = true;

    void Serialize(const CameraFollow& rig);
    void Deserialize(CameraFollow& rig) const;
};

/// Names the set of parameters that is being tuned.
class CameraAdjustTool : public Component {
public:
    static void Describe(Type<CameraAdjustTool>& type);

    int id = 0;
};

/// For developers: K plays the camera move of the armour show, and L takes it back.
class ArmorCameraMove : public Component {
public:
    static void Describe(Type<ArmorCameraMove>& type);

    Ref<engine::Animator> cameraAni;

private:
    void Step() override;
};

}  // namespace lumenar
