#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A missile that falls onto the point the player chose, and hurts all around it.
class DefenseMissile : public Component {
public:
    static void Describe(Type<DefenseMissile>& type);

    float height = 10;  ///< above that point, where it is placed
};

}  // namespace lumenar
