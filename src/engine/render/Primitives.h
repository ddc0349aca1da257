#pragma once
#include <memory>
#include <string_view>

namespace engine {

class Mesh;

/// The sections of the shape "Sky", in painting order. A part that its material leaves out need not be drawn. The
/// dome's half below the horizon is a section of its own: where fog closes the view it has the fog's colour throughout.
enum class SkySection { Ground, Dome, Stars, Sun, Clouds };

/// The built-in shape of that name, one unit across and centred; null for any other name.
std::shared_ptr<Mesh> MakePrimitive(std::string_view name);

}  // namespace engine
