#pragma once
#include <memory>

#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

struct SpecialLevelConfig;

/// The page of a chapter's challenge.
class ChallengePanel : public IptvPanel {
public:
    static void Show(std::shared_ptr<SpecialLevelConfig> /*scfg*/, int /*pos*/, int /*depth*/) {}
};

}  // namespace lumenar
