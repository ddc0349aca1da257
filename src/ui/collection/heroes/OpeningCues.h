#pragma once
#include "core/Vocabulary.h"

/// What the clips of the menu's cut-scenes call.
namespace engine {
class ClipPlayer;
}

namespace lumenar {

/// Sets the opening's camera going.
class CgStartRole : public Component {
public:
    static void Describe(Type<CgStartRole>& type);

    Ref<engine::ClipPlayer> cameraAnimator;

    void CameraStartMove();
};

/// Receives a cue that needs no answer.
class MorvathCgClass : public Component {
public:
    static void Describe(Type<MorvathCgClass>& type);

    void MorvathCG() {}
};

}  // namespace lumenar
