#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

/// Pins the render queue of its node's own material, also when `renderQueue` changes later.
class RenderQ : public Component {
public:
    static void Describe(Type<RenderQ>& type);

    int renderQueue = 3100;

private:
    void OnCreated() override { Apply(); }
    void Step() override;
    void Apply();

    int PrerenderQueue = 0;  ///< the value last applied
};

}  // namespace lumenar
