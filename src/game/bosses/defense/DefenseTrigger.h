#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Starts a defense section.
class DefenseTrigger : public Component {
public:
    void InitDefense();
};

}  // namespace lumenar
