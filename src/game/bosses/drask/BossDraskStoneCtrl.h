#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// A thrown stone, which the hero can shoot down.
class BossDraskStoneCtrl : public Component {
public:
    void Init(Vec3 offset, std::function<void()> onDestroy);
};

}  // namespace lumenar
