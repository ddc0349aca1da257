#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

enum class SpawnType;

/// What pickups and props share: their place among the pool's templates.
class SpawnBase : public Component {
public:
    static void Describe(Type<SpawnBase>& type);

    SpawnType type{};
    int spawnID = 1;     ///< from 1
    float duration = 0;  ///< of a prop's effect, in seconds
    float showRate = 1;  ///< the chance, 0 to 1, that a plan places a prop
};

/// Shows a copy of `effect`, if there is one, for a second.
void ShowBriefEffect(Ref<Template> effect, Vec3 position, Quat rotation, Ref<Node> parent = {});

}  // namespace lumenar
