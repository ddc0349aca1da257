#pragma once
#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class Material;

/// A full-screen pass on a camera's node. While it is enabled, that camera's picture is drawn off screen and reaches
/// the screen as the main texture of a material ("Shaders/RadialBlur", say).
class ScreenEffect : public Component {
public:
    /// Asked in each drawn frame. With null the picture goes to the screen unchanged.
    virtual std::shared_ptr<Material> PrepareMaterial() = 0;
};

}  // namespace engine
