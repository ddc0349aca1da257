#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class CameraBlur;
class CameraFollow;

/// Marks the part of the rig that a dolly zoom would move.
class CameraDollyZoomFx : public Component {};

/// The shake, speed lines and blur of a run. It lies beside CameraFollow.
class CameraEffects : public Component {
public:
    static void Describe(Type<CameraEffects>& type);

    static inline Ref<CameraEffects> Instance;

    Curve shakeAmplitudeCurve;     ///< over the share of the shake's time
    Curve distanceAmplitudeCurve;  ///< over the share of the greatest distance
    float lightShakeIntensity = 0.2f;
    Ref<CameraBlur> BlurEffect;
    Ref<Node> HighJumpParticle;
    Color highJumpAddColor{0, 0, 1, 0.5f};
    float highJumpAddColorRange = 0.2f;  ///< how far the tint reaches in from the edge; 0 for none
    Ref<Node> AccParticle;
    // Tuning of a dolly zoom, which the rig does not play.
    float WarpAcceleratorDollyZoomSmoothTime = 0.5f;
    float WarpAcceleratorDollyZoomDistanceMultiplier = 0.35f;
    Vec3 targetFollowDelta{0, 5, -2};

    Ref<CameraFollow> cam;
    Ref<CameraDollyZoomFx> dollyZoomFx;
    bool shaking = false;
    float timeCounter = 0;
    float shakeLength = 0;
    float shakeIntensity = 0;
    bool openEffect = false;  ///< the speed lines are on or due

    /// Mind the order: CameraFollow::ShakeCamera takes the length first.
    void ShakeCamera(float intensity, float length, bool vibrate = false);
    void LightCameraShake(float length) { ShakeCamera(lightShakeIntensity, length); }
    void MediumCameraShake(float length) { ShakeCamera(0.75f, length); }
    void HeavyCameraShake(float length) { ShakeCameraByDistance({}, 200, 1, length); }
    void ShakeCameraByDistance(Vec3 source, float maxDistance, float intensity, float length);

    void StartSpeedEffect(float duration);
    void StopSpeedEffect();
    /// Lasts until it is stopped, and gives way to a level script's blur.
    void StartHighJumpEffect(float duration = 0);
    void StopHighJumpEffect();
    void OpenCameraBlur();
    void OpenCameraBlur(float dis, float range, Color color, float lerpTime);
    void CloseCameraBlur();
    void SetCameraEndColor(Color color, float time);

    void SetDefalutFOV(float /*fov*/) {}
    void UpdateDollyZoom() {}

private:
    void OnCreated() override;
    void Step() override { UpdateShake(); }
    void UpdateShake();
    Routine SpeedEffect(float duration);

    Vec3 target;  ///< the smoothed shake, and its velocity
    Vec3 tVel;
};

}  // namespace lumenar
