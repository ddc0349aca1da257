#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A figure of the defense mode's cut-scenes.
class NPCCGController : public Component {
public:
    /// Plays one of its attack sounds.
    void DoAttack();
};

}  // namespace lumenar
