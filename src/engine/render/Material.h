#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Shader;
class Texture;

enum class BlendMode { Opaque, Alpha, Additive, Multiply };
enum class CullMode { Back, Front, Off };

/// A shader with values for its named properties, from a ".material" file. One that was loaded is shared by all who
/// name it; Renderer::OwnMaterial gives a private copy.
class Material {
public:
    static constexpr int kOpaqueQueue = 2000;
    /// Queues up to this one are drawn front to back, later ones back to front.
    static constexpr int kSkyQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    static std::shared_ptr<Material> LoadResource(std::string_view path);

    explicit Material(std::shared_ptr<Shader> shader = {}) : shader(std::move(shader)) {}

    std::string name;
    std::shared_ptr<Shader> shader;
    std::shared_ptr<Texture> mainTexture;  ///< "_MainTex"
    Vec2 textureScale = Vec2::One();
    Vec2 textureOffset;
    int renderQueue = kOpaqueQueue;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool writesDepth = true;
    bool testsDepth = true;

    /// By the name that Shader::Find takes; an unknown one is a fault and changes nothing.
    void SetShader(std::string_view shaderName);
    /// Also sets the queue and the depth writing that go with the mode.
    void SetBlend(BlendMode mode);

    /// A property that the shader lacks is kept, and has no effect.
    void SetVector(std::string_view property, Vec4 value);
    void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
    void SetFloat(std::string_view property, float value) { SetVector(property, {value}); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }

    /// The material's own value, else the global one, else the shader's default, else zero.
    Vec4 GetVector(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    int GetInt(std::string_view property) const { return RoundToInt(GetFloat(property)); }
    bool HasProperty(std::string_view property) const;
    /// The material's own value, else the global one, else null.
    const Vec4* FindValue(std::string_view property) const;

private:
    std::vector<std::pair<std::string, Vec4>> values;
};

}  // namespace engine
