#pragma once
#include "engine/math/Shapes.h"
#include "engine/scene/Layers.h"

namespace engine {

class Camera;

/// What a camera can see: six planes and a set of layers.
class Frustum {
public:
    explicit Frustum(const Camera& camera);

    bool Shows(int layer) const { return mask.Has(layer); }
    /// May also accept a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;  ///< normals point inward
    LayerMask mask;
};

}  // namespace engine
