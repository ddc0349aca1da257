#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class PetAnimsCtrl;

/// Replaces what stands under `stand` by a pet. None if its model has not been downloaded or has no driver.
Ref<PetAnimsCtrl> StandPet(Ref<Node> stand, int petId);

}  // namespace lumenar
