#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Timeline;
}

namespace lumenar {

/// Fades the whole screen from or to a colour on the run's clock, holds, and destroys its node.
class CameraFadeControl : public Component {
public:
    Color colorLerp = Color::Clear();  ///< drawn in this frame

    /// A fade-in starts from the colour.
    void Init(Color fadeColor, float fadeTime, float waittime, bool fadeIn);

private:
    void OnCreated() override;
    void Step() override;
    void DrawImmediate() override;

    Ref<engine::Timeline> timeline;
    Color color;
    float currentTime = 0;
    float duration = 0;
    float waitTime = 0;
    bool isFadeIn = false;
};

}  // namespace lumenar
