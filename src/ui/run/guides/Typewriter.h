#pragma once
#include <string>

#include "core/Vocabulary.h"

namespace engine {
class Label;
}

namespace lumenar {

/// Types a tip into a label, character by character, at the same pace however slowly the game's time runs.
/// It belongs to the component that runs its routine.
struct Typewriter {
    /// Of a tip with "_" in it, only what comes before is typed.
    Routine Type(Ref<engine::Label> label, std::string tip);

    float wordAppearTime = 0.1f;
    bool isBreak = false;  ///< set it to have the rest written at once
};

}  // namespace lumenar
