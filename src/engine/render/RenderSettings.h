#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

/// The light, fog and sky of the scene.
struct RenderSettings {
    /// The ones in force; change them freely.
    static RenderSettings& Current();

    bool fog = false;
    Color fogColor{0.75f, 0.84f, 0.95f};
    float fogStart = 60, fogEnd = 200;
    std::shared_ptr<Material> sky;

    Vec3 lightDirection{0.45f, -0.75f, 0.5f};  ///< the way the light travels
    Color lightColor{0.52f, 0.48f, 0.4f};
    Color ambientColor{0.64f, 0.67f, 0.75f};  ///< on what faces up
    Color groundColor{0.46f, 0.43f, 0.5f};    ///< on what faces down
    Color rimColor{0.3f, 0.33f, 0.38f};
};

/// Puts its settings in force each time it is enabled; the defaults return when the last one to do so is destroyed.
class Atmosphere : public Component, public RenderSettings {
public:
    static void Describe(Type<Atmosphere>& type);

    void Apply();

private:
    void OnEnabled() override { Apply(); }
    void OnDestroyed() override;
};

}  // namespace engine
