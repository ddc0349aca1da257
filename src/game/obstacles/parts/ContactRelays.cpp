/*
 * Two reactions to trigger contacts: one looks straight down for the ground and spawns its
 * particle there, the other destroys an entering node by name. Neither keeps state between
 * contacts.
 */
#include "game/obstacles/parts/ContactRelays.h"

#include "core/log/VelkoLog.h"
#include "engine/physics/Physics.h"

namespace lumenar {
namespace {

const Register<OnHitGround, ColliderDestroyObject> kRegistered;

constexpr float kGroundSearch = 100;

}  // namespace

void OnHitGround::Describe(Type<OnHitGround>& type) {
    type.Field("particle", &OnHitGround::particle);
}

void OnHitGround::OnTriggerEntered(Ref<engine::Collider> other) {
    VelkoLog::Log(other->node->Name());
    const LayerMask ground = LayerMask::Of("Ground");
    if (!ground.Has(other->node->Layer()) || !particle) return;
    // The ray starts at the node itself, so with no ground within 100 units below it no particle
    // appears.
    if (const auto hit = engine::Physics::Raycast({node->Position(), Vec3::Down()}, kGroundSearch, ground)) {
        Instantiate(particle, hit->point, Quat::Identity());
    }
}

void ColliderDestroyObject::Describe(Type<ColliderDestroyObject>& type) {
    type.Field("targetTemplate", &ColliderDestroyObject::targetTemplate);
}

void ColliderDestroyObject::OnTriggerEntered(Ref<engine::Collider> other) {
    if (targetTemplate && other->node->Name() == targetTemplate->Name()) other->node->Destroy();
}

}  // namespace lumenar
