#pragma once
#include "core/Vocabulary.h"
#include "engine/render/ScreenEffect.h"

namespace engine {
class Shader;
}

namespace lumenar {

/// A tinted radial blur on the main camera, which ramps in and may then change its colour.
class CameraBlur : public engine::ScreenEffect {
public:
    static void Describe(Type<CameraBlur>& type);

    std::shared_ptr<engine::Shader> CurShader;
    float sampleDist = 1;
    float noeffectRange = 0.7f;  ///< the clear centre
    Color color = Color::Clear();
    Color endColor = Color::Clear();
    float changeColorTime = 0;
    float startLerpTime = 1;

    float timer = 0;
    float cursampleDist = 0;
    Color curColor = Color::Clear();

    void Init(float dis, float range, Color tint, float lerpTime);
    void SetCameraEndColor(Color endcol, float time);
    void Reset();
    std::shared_ptr<engine::Material> PrepareMaterial() override;

private:
    void OnEnabled() override { CheckEnable(); }
    void Step() override;
    /// Stays off on a device with little graphics memory.
    void CheckEnable();

    std::shared_ptr<engine::Material> CurMaterial;
};

}  // namespace lumenar
