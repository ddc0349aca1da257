/*
 * Drives the camera shake, the speed lines and the blur that the high jump shares with level
 * scripts. A shake request just stores its figures; UpdateShake turns them into an offset each
 * frame and writes it to CameraFollow, which adds it to the rig's position. The speed lines run as
 * a named routine that can be restarted or cut short. An active HighJumpParticle marks the blur as
 * belonging to the jump, and the blur methods rely on that mark.
 */
#include "game/hero/camera/CameraEffects.h"

#include "game/hero/camera/CameraBlur.h"
#include "game/hero/camera/CameraFollow.h"

namespace lumenar {

namespace {

const Register<CameraEffects, CameraDollyZoomFx> kRegistered;

constexpr float kSpeedLinesDelay = 0.3f;

}  // namespace

void CameraEffects::Describe(Type<CameraEffects>& type) {
    type.Field("shakeAmplitudeCurve", &CameraEffects::shakeAmplitudeCurve)
        .Field("distanceAmplitudeCurve", &CameraEffects::distanceAmplitudeCurve)
        .Field("lightShakeIntensity", &CameraEffects::lightShakeIntensity)
        .Field("BlurEffect", &CameraEffects::BlurEffect)
        .Field("HighJumpParticle", &CameraEffects::HighJumpParticle)
        .Field("highJumpAddColor", &CameraEffects::highJumpAddColor)
        .Field("highJumpAddColorRange", &CameraEffects::highJumpAddColorRange)
        .Field("AccParticle", &CameraEffects::AccParticle)
        .Field("WarpAcceleratorDollyZoomSmoothTime", &CameraEffects::WarpAcceleratorDollyZoomSmoothTime)
        .Field("WarpAcceleratorDollyZoomDistanceMultiplier", &CameraEffects::WarpAcceleratorDollyZoomDistanceMultiplier)
        .Field("targetFollowDelta", &CameraEffects::targetFollowDelta);
}

void CameraEffects::OnCreated() {
    Instance = this;
    cam = Get<CameraFollow>();
    dollyZoomFx = GetInChildren<CameraDollyZoomFx>();
}

// A new shake replaces the running one and starts its time again; the smoothed offset carries
// over, so there is no jump between the two.
void CameraEffects::ShakeCamera(float intensity, float length, bool /*vibrate*/) {
    shaking = true;
    timeCounter = 0;
    shakeLength = length;
    shakeIntensity = intensity;
}

void CameraEffects::ShakeCameraByDistance(Vec3 source, float maxDistance, float intensity, float length) {
    // A source 50 away with a maxDistance of 200 gives 0.25 to look up on the curve.
    const float remoteness = engine::InverseLerp(0, maxDistance, Distance(node->Position(), source));
    ShakeCamera(distanceAmplitudeCurve.Evaluate(remoteness) * intensity, length);
}

void CameraEffects::UpdateShake() {
    if (!cam) return;
    if (!shaking) {
        // The step after a shake ends clears the offset, or the rig would stay displaced.
        cam->shakeOffset = {};
        return;
    }
    const float deltaTime = Time::Delta();
    // A paused frame would smooth over no time at all, which has no answer; a shake of no length has no share.
    if (deltaTime == 0) return;
    timeCounter += deltaTime;
    const float amplitude = shakeIntensity * shakeAmplitudeCurve.Evaluate(shakeLength > 0 ? timeCounter / shakeLength : 1);
    // Each frame aims at a new random point on a sphere of the current amplitude; smoothing over
    // two frames' time keeps the rig from leaping there.
    target = SmoothDamp(target, Random::OnUnitSphere() * amplitude, tVel, 2 * deltaTime, deltaTime);
    shaking = timeCounter <= shakeLength;
    cam->shakeOffset = target;
}

void CameraEffects::StartSpeedEffect(float duration) {
    StopRoutine("SpeedEffect");
    StartRoutine("SpeedEffect", SpeedEffect(duration));
}

Routine CameraEffects::SpeedEffect(float duration) {
    // Raised before the delay, so that StopSpeedEffect can also cancel lines that are not showing
    // yet.
    openEffect = true;
    co_await Seconds(kSpeedLinesDelay);
    if (AccParticle) AccParticle->SetActive(true);
    // The duration includes the delay: for 2 s the lines come on at 0.3 s and stay for 1.7 s.
    co_await Seconds(duration - kSpeedLinesDelay);
    openEffect = false;
    if (AccParticle) AccParticle->SetActive(false);
}

void CameraEffects::StopSpeedEffect() {
    if (!std::exchange(openEffect, false)) return;
    StopRoutine("SpeedEffect");
    if (AccParticle) AccParticle->SetActive(false);
}

void CameraEffects::StartHighJumpEffect(float /*duration*/) {
    // A blur already running, whether a script's or an earlier jump's, is left as it is.
    if (BlurEffect && BlurEffect->IsEnabled()) return;
    if (HighJumpParticle) HighJumpParticle->SetActive(true);
    if (highJumpAddColorRange <= 0 || !BlurEffect) return;
    BlurEffect->SetEnabled(true);
    BlurEffect->Reset();
    // A sample distance of 0 leaves just the tint; a range of 0.2 makes the clear centre 0.8.
    BlurEffect->Init(0, 1 - highJumpAddColorRange, highJumpAddColor, 1);
}

void CameraEffects::StopHighJumpEffect() {
    // Without the active particle the blur may be a level script's, so it must stay.
    if (!HighJumpParticle || !HighJumpParticle->IsActiveSelf()) return;
    HighJumpParticle->SetActive(false);
    CloseCameraBlur();
}

void CameraEffects::OpenCameraBlur() {
    if (!BlurEffect) return;
    // Must come first: it drops the jump's mark, so that a later StopHighJumpEffect does not close
    // the blur opened here.
    StopHighJumpEffect();
    BlurEffect->SetEnabled(true);
    BlurEffect->Reset();
}

void CameraEffects::OpenCameraBlur(float dis, float range, Color color, float lerpTime) {
    OpenCameraBlur();
    if (BlurEffect) BlurEffect->Init(dis, range, color, lerpTime);
}

void CameraEffects::CloseCameraBlur() {
    if (BlurEffect) BlurEffect->SetEnabled(false);
}

void CameraEffects::SetCameraEndColor(Color color, float time) {
    if (BlurEffect) BlurEffect->SetCameraEndColor(color, time);
}

}  // namespace lumenar
