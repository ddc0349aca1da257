#pragma once
#include "engine/math/Color.h"
#include "engine/ui/Frame.h"

namespace engine {

class Brush;

/// Something drawn in its node's frame. On a node without a Frame it adds one that suits it.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color color = Color::White();
    /// Whether a touch stops here, even when nothing shows. Pictures do at first, labels do not.
    bool blocksInput = true;

    Ref<Frame> GetFrame();
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The size at which all of it shows undistorted.
    virtual Vec2 PreferredSize() = 0;
    virtual void Paint(Brush& brush, const Rect& rect) = 0;
    /// Whether, with an opaque colour, it hides everything behind its rectangle.
    virtual bool IsSolid() const { return false; }

protected:
    void OnCreated() override;
    /// Sets up the frame that was added for it; `size` is already set when content gave one.
    virtual void ShapeFrame(Frame& frame, bool hasSize) const = 0;

private:
    std::optional<Vec2> size;  ///< spares content the Frame element
};

}  // namespace engine
