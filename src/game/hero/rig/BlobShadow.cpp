/*
 * Lays a shadow on the ground below its parent node in each late step, shrinking it as the parent
 * rises, down to scale 0 when no ground lies within reach.
 */
#include "game/hero/rig/BlobShadow.h"

#include "engine/physics/Physics.h"

namespace lumenar {

namespace {

const Register<BlobShadow> kRegistered;

constexpr float kProbeHeight = 1;
constexpr float kLift = 0.04f;

}  // namespace

void BlobShadow::Describe(Type<BlobShadow>& type) {
    type.Field("size", &BlobShadow::size)
        .Field("fadeHeight", &BlobShadow::fadeHeight);
}

void BlobShadow::LateStep() {
    const Node& owner = *node->Parent();
    const engine::Ray down{owner.Position() + owner.Up() * kProbeHeight, -owner.Up()};
    const auto floor = engine::Physics::Raycast(down, kProbeHeight + fadeHeight, LayerMask::Of("Ground"));
    // With a fadeHeight of 4, a hit at distance 3 means a height of 2 and half of `size`.
    // fadeHeight must not be 0, as the height is divided by it.
    const float height = floor ? floor->distance - kProbeHeight : fadeHeight;
    node->SetLocalScale(Vec3::One() * Lerp(size, 0, height / fadeHeight));
    if (!floor) return;
    node->SetPosition(floor->point + floor->normal * kLift);
    node->SetRotation(Quat::FromTo(Vec3::Up(), floor->normal));
}

}  // namespace lumenar
