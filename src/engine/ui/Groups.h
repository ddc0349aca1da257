#pragma once
#include "engine/ui/Frame.h"

namespace engine {

/// Fades all widgets at and below its node. At alpha 0 models are hidden too.
class Fade final : public Component {
public:
    static void Describe(Type<Fade>& type);

    float alpha = 1;
    bool blocksInput = true;  ///< false lets touches pass through the whole group

    void SetAlpha(float value) { alpha = value; }
};

/// Cuts what lies below its node, and the touches on it, to the upright rectangle around the node's frame.
class Mask final : public Component {
public:
    static void Describe(Type<Mask>& type);

    bool showsGraphic = true;  ///< whether the node's own picture is drawn
};

enum class Flow { Row, Column, Grid };

/// Lines up its node's active children, left to right and top to bottom, inside the node's frame.
class Layout final : public Component {
public:
    static void Describe(Type<Layout>& type);

    Flow flow = Flow::Row;
    int columns = 1;  ///< of a grid
    Vec2 spacing;
    Vec2 padding;
    Vec2 cell;  ///< the room for each child; a side of 0 is the child's own, in a grid the largest child's
    Spot align;

    Vec2 PreferredSize() const;
    void PlaceChildren(const Rect& rect) const;
};

}  // namespace engine
