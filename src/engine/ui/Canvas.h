#pragma once
#include "engine/math/Shapes.h"
#include "engine/render/DrawGroup.h"

namespace engine {

enum class CanvasMode {
    Overlay,  ///< fills the screen, wherever its node is
    Camera,   ///< the same, and keeps its node in front of `camera`, so that the camera's conversions fit its widgets
    World,    ///< stands in the world like any other node, and takes no input
};

/// The root of a tree of widgets, which are drawn in sibling order whatever their z. The local units of its node are
/// canvas units: 720 by 1280, the origin at the centre, y up.
class Canvas final : public DrawGroup {
public:
    static constexpr Vec2 kSize{720, 1280};

    static void Describe(Type<Canvas>& type);

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;  ///< which draws it, in that camera's turn; overlays come after all cameras
    /// Higher orders are drawn later. A canvas inside another only matters when it has an order of its own.
    int order = 0;

    /// Between canvas units and screen pixels.
    static float PixelsPerUnit();
    static Vec2 ToScreen(Vec2 canvasPoint);
    static Vec2 FromScreen(Vec2 screenPoint);

    /// The outermost canvas that holds the node.
    static Ref<Canvas> Of(Ref<Node> widget);
    /// Between screen pixels and the space of a node on a screen-filling canvas.
    static Vec2 ScreenToLocal(Ref<Node> widget, Vec2 screenPoint);
    static Vec2 LocalToScreen(Ref<Node> widget, Vec2 localPoint = {});

    /// The enabled outermost canvases that fill the screen, in drawing order.
    static std::vector<Ref<Canvas>> OnScreen();
    /// From the world to screen pixels, for a canvas that fills the screen.
    Mat4 WorldToScreen() const;

    bool IsShownBy(const Camera& viewer) const override;
    int DrawOrder() const override { return order; }
    bool HidesScreen() override;
    void Draw(Painter& painter, const Camera& viewer) override;

private:
    friend struct CanvasSystems;

    void OnCreated() override;
    bool IsOutermost() const;
    bool IsOverlay() const;
    void FaceCamera();
    void DrawOnScreen(Painter& painter);
};

}  // namespace engine
