#pragma once
#include "core/Vocabulary.h"

namespace engine {
class Camera;
class Renderer;
class RenderTarget;
}  // namespace engine

namespace lumenar {

class UIAnimatorControl;

/// Stands a hero in front of a camera that draws into a texture.
class CameraRenderPrefab : public Component {
public:
    static void Describe(Type<CameraRenderPrefab>& type);

    Ref<Node> rolePos;
    Ref<engine::Camera> targetCamera;
    Ref<Node> roleModel;
    Ref<UIAnimatorControl> roleAni;  ///< not written

    void ShowRole(int roleId);
};

/// Shows such a texture on the renderer beside it.
class CameraTexture : public Component {
public:
    static void Describe(Type<CameraTexture>& type);

    std::shared_ptr<engine::RenderTarget> t;
    Ref<engine::Camera> targetCamera;

    Ref<engine::Renderer> renderer();

private:
    void OnEnabled() override { Apply(); }
    void LateStep() override;
    void Apply();

    Ref<engine::Renderer> _render;
};

}  // namespace lumenar
