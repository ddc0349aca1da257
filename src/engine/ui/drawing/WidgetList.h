#pragma once
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class Graphic;
class Painter;
class Renderer;

/// What one canvas shows, flattened into drawing order, with the effects of fades, masks and presses worked out.
/// Drawing and hit-testing both read it. It is good until the scene next changes.
class WidgetList {
public:
    /// What a node hands down to its children.
    struct Look {
        Color tint = Color::White();
        std::optional<Rect> clip;  ///< screen pixels
        float pressScale = 1;
        Vec3 pressCenter;  ///< in the world
        bool takesInput = true;
        int order = 0;
    };

    /// A graphic, a model's part, or with neither the unseen frame of a listener.
    struct Item {
        Node* node;
        Graphic* graphic;
        Renderer* renderer;
        Rect rect;  ///< in the node's space
        bool blocksInput;
        Look look;
    };

    explicit WidgetList(Canvas& canvas);

    const std::vector<Item>& Items() const { return items; }
    Node* TopmostAt(Vec2 screenPoint) const;
    /// The upright rectangle around the part of an item that the screen and the masks leave.
    Rect ShownArea(const Item& item) const;
    bool HidesScreen() const;
    /// The painter must look at the canvas already.
    void Draw(Painter& painter) const;

private:
    void Collect(Node& node, Look look);
    void AddOwnItems(Node& node, const Look& look, bool showsGraphic);
    Rect ScreenBounds(const Node& node, const Rect& rect) const;
    bool Hits(const Item& item, Vec2 screenPoint) const;
    bool HidesScreen(const Item& item) const;
    void DrawGraphic(Painter& painter, const Item& item) const;

    bool fillsScreen;
    Mat4 worldToScreen;
    std::vector<Item> items;
};

/// The part that two rectangles share; without any, its width or height is 0.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace engine
