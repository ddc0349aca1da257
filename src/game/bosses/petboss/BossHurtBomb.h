#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A ball, part of an obstacle, that hurts the pet boss once the hero has knocked it away.
class BossHurtBomb : public Component {
public:
    static void Describe(Type<BossHurtBomb>& type);

    bool enable = false;  ///< armed
    float demageNum = 20;

    void Bomb();
};

}  // namespace lumenar
