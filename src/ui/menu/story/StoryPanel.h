#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"
#include "ui/framework/panels/IptvPanel.h"

namespace lumenar {

struct StoryClass;

/// Plays a dialogue.
class StoryPanel : public IptvPanel {
public:
    static inline Ref<StoryPanel> instance;
    
    void Refresh(const StoryClass&) {}
};

}  // namespace lumenar
