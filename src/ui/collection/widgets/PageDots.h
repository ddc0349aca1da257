#pragma once
#include <span>

#include "core/Vocabulary.h"

namespace engine {
class Picture;
}

namespace lumenar {

/// Whether a dot takes its new sprite's native size or keeps the size that its page gave it.
enum class DotSize { Native, Kept };

/// Marks a catalogue's entries, consecutive items from `firstId`, as shown, owned or missing.
void ShowPageDots(std::span<const Ref<engine::Picture>> dots, int firstId, int count, int shownId, DotSize size);

}  // namespace lumenar
