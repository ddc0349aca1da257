/*
 * Registers the fields that pickups and props share, and shows short-lived effects.
 */
#include "game/obstacles/pickups/SpawnBase.h"

#include "game/run/pool/SpawnManager.h"

namespace lumenar {

namespace {
const Register<SpawnBase> kRegistered;
}

void SpawnBase::Describe(Type<SpawnBase>& type) {
    type.Field("type", &SpawnBase::type)
        .Field("spawnID", &SpawnBase::spawnID)
        .Field("duration", &SpawnBase::duration)
        .Field("showRate", &SpawnBase::showRate);
}

void ShowBriefEffect(Ref<Template> effect, Vec3 position, Quat rotation, Ref<Node> parent) {
    constexpr float kLifetime = 1;
    // The copy removes itself after its lifetime, so callers keep no hold of it; a null effect
    // shows nothing.
    if (effect) Instantiate(effect, position, rotation, parent)->Destroy(kLifetime);
}

}  // namespace lumenar
