#pragma once
#include <string>
#include <vector>

#include "engine/render/gl/GlObject.h"

namespace engine {

class Shader;

/// One compiled variant of a shader, with the places of its uniforms. Shaders whose source is the same, and so
/// declare the same properties in the same order, share it.
class ShaderProgram {
public:
    /// `source` holds both stages, under the macros VERTEX and FRAGMENT.
    ShaderProgram(const Shader& shader, std::string source);

    /// Makes it current. One that does not compile is a fault, once, and gives false.
    bool Use();

    int viewProjection = -1, environment = -1, model = -1, drawing = -1;
    std::vector<int> properties;  ///< in the order of the shader's
    int viewStamp = 0;            ///< of the view that its uniforms hold

private:
    bool Build();
    bool Attach(unsigned stage, const char* macro);

    std::string shaderName;  ///< for its faults
    std::vector<std::string> propertyNames;
    std::string source;
    GlObject program{GlObject::Kind::Program};
    bool isLinked = false;
};

}  // namespace engine
