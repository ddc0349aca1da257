#pragma once
#include <memory>
#include <string_view>

namespace engine {

class Mesh;

/// The first mesh of the model file at `path`; null without such a file. Model files also load as templates.
std::shared_ptr<Mesh> LoadFirstMesh(std::string_view path);

}  // namespace engine
