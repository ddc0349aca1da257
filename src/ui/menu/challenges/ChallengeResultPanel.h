#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

/// Closes a challenge level.
class ChallengeResultPanel : public IptvPanel {
public:
    static void Show(bool /*isSuccess*/, int /*depth*/) {}
};

}  // namespace lumenar
