/*
 * Eases a gauge's fill toward the last value it was given, frame by frame, and turns the bar to
 * the main camera.
 */
#include "game/bosses/phase/BossHPBar.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace lumenar {
namespace {

const Register<BossHPBar> kRegistered;

constexpr float kEaseRate = 5;

}  // namespace

void BossHPBar::Describe(Type<BossHPBar>& type) {
    type.Field("renderer", &BossHPBar::renderer)
        .Method("SetValue", &BossHPBar::SetValue);
}

void BossHPBar::SetValue(float value) {
    targetValue = value;
    showTime = 0;
    node->SetActive(true);
}

void BossHPBar::Step() {
    // The step is a share of the remaining gap: a frame of 0.02 s closes a tenth of it.
    curValue = Lerp(curValue, targetValue, kEaseRate * Time::Delta());
    if (renderer) renderer->OwnMaterial()->SetFloat("_FillAmount", curValue);
    showTime += Time::Delta();
    if (camTrans) {
        node->LookAt(camTrans->Position(), camTrans->Up());
    } else if (const auto camera = engine::Camera::Main()) {
        camTrans = camera->node;
    }
}

}  // namespace lumenar
