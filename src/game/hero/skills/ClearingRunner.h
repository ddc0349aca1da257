#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Sends a copy of `runner` down the road from where the hero is, to clear it for `duration` seconds. `index` is its
/// place in the volley, which picks how far ahead it starts.
void LaunchClearingRunner(Ref<Template> runner, int index, float duration);

}  // namespace lumenar
