/*
 * Plays one of the node's sounds by its number, through a source added when missing; `at` throws
 * for a number outside the list.
 */
#include "game/run/effects/ClipSounds.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"

namespace lumenar {

const Register<ClipSounds> kRegistered;

void ClipSounds::Describe(Type<ClipSounds>& type) {
    type.Field("sounds", &ClipSounds::sounds)
        .Method("PlaySound", &ClipSounds::PlaySound);
}

void ClipSounds::PlaySound(int number) { node->GetOrAdd<engine::SoundSource>()->PlayOneShot(sounds.at(number - 1)); }

}  // namespace lumenar
