#pragma once
#include <span>

#include "core/Vocabulary.h"

namespace engine {
class Picture;
}

namespace lumenar {

/// Marks a catalogue's entries, consecutive items from `firstId`, as shown, owned or missing.
void ShowPageDots(std::span<const Ref<engine::Picture>> dots, int firstId, int count, int shownId);

}  // namespace lumenar
