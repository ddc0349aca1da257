/*
 * Ramps a tinted blur in, can then shift its colour, and hands the current values to a shader. One
 * timer runs through both phases: Step works out distance and colour from it, and PrepareMaterial
 * copies them into the material. To replay the effect, call Reset, then Init, then
 * SetCameraEndColor, because Init leaves the timer alone and cancels a colour change set earlier.
 */
#include "game/hero/camera/CameraBlur.h"

#include "engine/app/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace lumenar {

const Register<CameraBlur> kCameraBlur;

constexpr int kLeastGraphicsMegabytes = 512;

void CameraBlur::Describe(Type<CameraBlur>& type) {
    type.Field("CurShader", &CameraBlur::CurShader)
        .Field("sampleDist", &CameraBlur::sampleDist)
        .Field("noeffectRange", &CameraBlur::noeffectRange)
        .Field("color", &CameraBlur::color)
        .Field("endColor", &CameraBlur::endColor)
        .Field("changeColorTime", &CameraBlur::changeColorTime)
        .Field("startLerpTime", &CameraBlur::startLerpTime);
}

void CameraBlur::CheckEnable() {
    if (engine::Platform::GraphicsMemoryMegabytes() < kLeastGraphicsMegabytes) SetEnabled(false);
}

void CameraBlur::Init(float dis, float range, Color tint, float lerpTime) {
    sampleDist = dis;
    noeffectRange = range;
    color = endColor = tint;
    startLerpTime = lerpTime;
    changeColorTime = 0;
    // Without a ramp, Step may go straight to the colour change, which leaves the distance alone,
    // so both values are set here.
    if (lerpTime > 0) return;
    cursampleDist = dis;
    curColor = tint;
}

// With no change pending the timer rests at the end of the ramp, so a later call starts its change
// from there.
void CameraBlur::SetCameraEndColor(Color endcol, float time) {
    changeColorTime = time;
    endColor = endcol;
}

void CameraBlur::Reset() {
    timer = 0;
    cursampleDist = 0;
    curColor = Color::Clear();
}

void CameraBlur::Step() {
    if (timer < startLerpTime) {
        timer += Time::Delta();
        cursampleDist = Lerp(0, sampleDist, timer / startLerpTime);
        curColor = Lerp(Color::Clear(), color, timer / startLerpTime);
    } else if (changeColorTime > 0 && timer < startLerpTime + changeColorTime) {
        timer += Time::Delta();
        // With a ramp of 1 s and a change of 2 s, a timer at 2 gives a share of 0.5.
        curColor = Lerp(color, endColor, (timer - startLerpTime) / changeColorTime);
    } else {
        cursampleDist = sampleDist;
        curColor = changeColorTime > 0 ? endColor : color;
    }
}

std::shared_ptr<engine::Material> CameraBlur::PrepareMaterial() {
    if (!CurShader) return nullptr;
    // Built on first use and kept; later calls refresh its values.
    if (!CurMaterial) CurMaterial = std::make_shared<engine::Material>(CurShader);
    CurMaterial->SetFloat("_fSampleDist", cursampleDist);
    CurMaterial->SetFloat("_fNoEffectRange", noeffectRange);
    CurMaterial->SetColor("_Color", curColor);
    return CurMaterial;
}

}  // namespace lumenar
