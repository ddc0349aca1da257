/*
 * A group's visibility hangs on its own node's layer alone; the layers of its subtree are not
 * looked at.
 */
#include "engine/render/DrawGroup.h"

#include "engine/render/Camera.h"

namespace engine {

bool DrawGroup::IsShownBy(const Camera& camera) const { return camera.mask.Has(node->Layer()); }

}  // namespace engine
