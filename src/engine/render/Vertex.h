#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

/// The one layout in which vertices reach the shaders.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color = Color32::White();
    Vec3 normal = Vec3::Up();
};

}  // namespace engine
