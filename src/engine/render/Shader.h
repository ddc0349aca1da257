#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class ShaderProgram;

/// A ".shader" file (docs/rendering.md). It is compiled when it is first drawn with.
class Shader {
public:
    struct Property {
        std::string name;
        Vec4 fallback;
        bool isScalar = false;
    };

    static std::shared_ptr<Shader> LoadResource(std::string_view path);
    /// "Shaders/" + `name`, or null.
    static std::shared_ptr<Shader> Find(std::string_view name);

    /// The value of a property for every material that does not set it, until the world is reset.
    static void SetGlobal(std::string_view property, Vec4 value);
    static const Vec4* FindGlobal(std::string_view property);

    Shader(std::string_view path, std::string_view text);
    ~Shader();

    /// As Find takes it.
    const std::string& Name() const { return name; }
    const std::vector<Property>& Properties() const { return properties; }
    const Property* FindProperty(std::string_view property) const;

    /// For the painter.
    ShaderProgram& Program(bool textured);

private:
    void Read(std::string_view path, std::string_view text, int depth);
    void Declare(std::string_view path, const std::vector<std::string>& words);

    std::string name;
    std::string source;
    std::vector<Property> properties;
    std::shared_ptr<ShaderProgram> programs[2];
};

}  // namespace engine
