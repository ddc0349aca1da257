#pragma once
#include <memory>
#include <string_view>

namespace engine {

class Mesh;

/// The built-in shape of that name, one unit across and centred; null for any other name.
std::shared_ptr<Mesh> MakePrimitive(std::string_view name);

}  // namespace engine
