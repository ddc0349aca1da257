#pragma once
#include <memory>

#include "core/Vocabulary.h"

namespace engine {
class SoundClip;
}

namespace lumenar {

/// Lets the events of a model's clips play sounds, on the node's own source.
class ClipSounds : public Component {
public:
    static void Describe(Type<ClipSounds>& type);

    std::vector<std::shared_ptr<engine::SoundClip>> sounds;

    /// From 1.
    void PlaySound(int number);
};

}  // namespace lumenar
