/*
 * Bobs a bomb around its starting height and replaces it with an explosion at the first contact.
 */
#include "game/bosses/phase/BossBomb.h"

namespace lumenar {
namespace {

const Register<BossBomb> kRegistered;

constexpr float kBobScale = 0.3f;

}  // namespace

void BossBomb::Describe(Type<BossBomb>& type) {
    type.Field("WaterClip", &BossBomb::WaterClip)
        .Field("explosion", &BossBomb::explosion)
        .Method("GetCurve", &BossBomb::GetCurve);
}

void BossBomb::GetCurve() {
    // The outer keys are 0.5 and -0.5, which kBobScale turns into 0.15 up and down.
    WaterClip = {.keys = {{0, 0}, {0.25f, 0.5f}, {0.75f, -0.5f}, {1, 0}},
                 .wrapBefore = Curve::Wrap::PingPong,
                 .wrapAfter = Curve::Wrap::PingPong};
}

void BossBomb::OnStarted() { TempPos = node->Position(); }

void BossBomb::Step() {
    const Vec3 position = node->Position();
    // Adding x and z shifts the phase, so bombs in different places bob out of step.
    const float bob = WaterClip.Evaluate(Time::Now() + position.z + position.x) * kBobScale;
    node->SetLocalPosition(node->LocalPosition().WithY(TempPos.y + bob));
}

// Any collider sets it off; without an explosion template it just disappears.
void BossBomb::OnTriggerEntered(Ref<engine::Collider>) {
    if (explosion) Instantiate(explosion, node->Position() + Vec3::Up(), Quat::Identity());
    node->Destroy();
}

}  // namespace lumenar
