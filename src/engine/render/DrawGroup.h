#pragma once
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Painter;

/// Draws its node's subtree in an order of its own, as a canvas does. Cameras leave out every renderer in the subtree
/// and call Draw after their own pass instead.
class DrawGroup : public Component {
public:
    /// By default, each camera whose mask has the node's layer.
    virtual bool IsShownBy(const Camera& camera) const;
    /// Among the groups of one camera, lower ones draw first.
    virtual int DrawOrder() const { return 0; }
    /// Whether it will cover the whole screen in this frame, so that earlier cameras need not draw. One that no camera
    /// shows is taken to come after them all.
    virtual bool HidesScreen() { return false; }
    /// The painter has the camera's view, studio lighting and no scissor.
    virtual void Draw(Painter& painter, const Camera& camera) = 0;
};

}  // namespace engine
