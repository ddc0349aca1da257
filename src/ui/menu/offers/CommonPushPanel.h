#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// The offer inside the start page and the result.
class CommonPushPanel : public Component {
public:
    void Init(int /*pushPos*/) {}
};

}  // namespace lumenar
