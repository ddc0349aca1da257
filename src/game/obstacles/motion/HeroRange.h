#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// The hero's node; none in a scene without him.
Ref<Node> HeroNode();

/// Whether something that waits for the hero at `position` is due. A positive `distance` waits until he is that near,
/// any other until he is that far past. On a reversed road he backs away from what he faces, so near and far swap.
bool IsHeroInRange(Vec3 position, float distance, bool isReverse);

}  // namespace lumenar
