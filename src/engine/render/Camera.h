#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTarget;

/// Looks along its node's forward, whatever the node's scale. Screen points are pixels from the bottom left, viewport
/// points run from 0 to 1 across the camera's picture; in both, z is the depth along the view.
class Camera : public Component {
public:
    enum class Clear {
        Sky,  ///< the scene's sky, or the background where it has none
        Color,
        Depth,
        Nothing
    };
    enum class Lighting {
        Scene,  ///< the light and fog of RenderSettings
        Studio  ///< a neutral light that turns with the camera, and no fog
    };

    static void Describe(Type<Camera>& type);
    /// The enabled camera on a node tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras, in drawing order.
    static std::vector<Ref<Camera>> All();

    float order = 0;  ///< lower ones draw first
    LayerMask mask = LayerMask::Everything();
    Clear clear = Clear::Sky;
    Color background = Color::Black();
    Lighting lighting = Lighting::Scene;
    float fieldOfView = 60;  ///< vertical
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height
    float nearClip = 0.3f;
    float farClip = 1000;
    Rect viewport{0, 0, 1, 1};
    std::shared_ptr<RenderTarget> target;  ///< null: the screen

    /// The viewport in pixels of the screen or the target.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    /// Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport(Vec3(point)).XY()); }

private:
    Vec2 HalfSizeAt(float depth) const;
    float SafeFieldOfView() const;
};

}  // namespace engine
