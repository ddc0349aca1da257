/*
 * Drops a missile straight down and blows it up once it has fallen its height. Step moves it and
 * starts Blast, which hides it, shows the explosion and waits for DestroyAround before removing
 * the node. DestroyAround belongs to no class, and the ward's resurrection uses it too.
 */
#include "game/bosses/defense/DefenseMissile.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/camera/CameraFollow.h"
#include "game/monsters/bullets/AreaHurt.h"
#include "ui/framework/sound/MusicManager.h"

namespace lumenar {
namespace {

const Register<DefenseMissile> kRegistered;

constexpr float kKillingDamage = 100000;

LayerMask Enemies() { return LayerMask::Of({"Obstacle", "Monster"}); }

}  // namespace

void DefenseMissile::Describe(Type<DefenseMissile>& type) {
    type.Field("height", &DefenseMissile::height)
        .Field("speed", &DefenseMissile::speed)
        .Field("range", &DefenseMissile::range)
        .Field("bombParticle", &DefenseMissile::bombParticle);
}

void DefenseMissile::Step() {
    if (isBomb) return;
    const Vec3 moveStep = Vec3::Down() * (speed * Time::Delta());
    node->Translate(moveStep);
    moveDis += moveStep.Length();
    // The flag is set before the routine starts and ends further steps, so there is one blast. At
    // height 10 and speed 10 that comes after about a second.
    isBomb = moveDis > height;
    if (isBomb) StartRoutine(Blast());
}

Routine DefenseMissile::Blast() {
    // The missile is only hidden here; its node has to last until the kills, spread over many
    // frames, are done.
    for (const auto& renderer : node->GetAllInChildren<engine::MeshRenderer>()) renderer->SetEnabled(false);
    if (bombParticle) Instantiate(bombParticle, node->Position(), Quat::Identity());
    MusicManager::PlayMissileBoom();
    if (CameraFollow::Instance) CameraFollow::Instance->ShakeCamera();
    co_await DestroyAround(node->Position(), range, Enemies());
    node->Destroy();
}

Routine DestroyAround(Vec3 centre, float range, LayerMask layers) {
    // The sphere is searched once, so what enters it later is spared. An owner with several
    // colliders gets a blow for each.
    const std::vector<Ref<engine::Collider>> found = engine::Physics::OverlapSphere(centre, range, layers);
    for (const Ref<engine::Collider>& collider : found) {
        // An ordinary monster has no ear for "OnHurt": sent alone, the killing blow would leave every one of them
        // standing, so it reaches them as a bullet's hit as well.
        if (const Ref<Node> owner = collider ? collider->node->Parent() : nullptr) HurtAnyEnemy(*owner, kKillingDamage);
        // Thirty colliders take thirty frames, so some may be gone before their turn; hence the
        // test of each reference above.
        co_await NextFrame();
    }
}

}  // namespace lumenar
