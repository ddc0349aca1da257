#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Renderer;
}

namespace lumenar {

/// A plain gauge that faces the camera. It never hides itself.
class BossHPBar : public Component {
public:
    static void Describe(Type<BossHPBar>& type);

    Ref<engine::Renderer> renderer;
    float curValue = 0;
    float targetValue = 0;
    float showTime = 0;

    /// Also shows the bar.
    void SetValue(float value);

private:
    void Step() override;

    Ref<Node> camTrans;
};

}  // namespace lumenar
