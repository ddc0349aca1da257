/*
 * Reads materials from XML and answers what value a shader property has. A file may extend
 * another: ReadMaterial applies the base first and then writes the file's own attributes over it.
 * Attributes that are not fixed settings become property values, which the getters look up before
 * the global values and the shader's defaults.
 */
#include "engine/render/Material.h"

#include <fmt/core.h>

#include "engine/base/Faults.h"
#include "engine/reflect/Xml.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ContentCheck.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".material";
// ReadMaterial takes any attribute not listed here for a shader property, so a new setting has to
// be added here too.
constexpr std::string_view kSettings[] = {"extends", "shader", "texture", "tiling",     "offset",
                                          "blend",   "cull",   "queue",   "depthWrite", "depthTest"};
// The file itself is depth 0, so a chain may have eight bases. The limit also ends a chain that
// leads back to itself.
constexpr int kLongestExtension = 8;

Vec4 ReadValue(const XmlElement& element, const XmlElement::Attribute& attribute) {
    if (attribute.value.starts_with('#')) {
        const Color color = element.Get<Color>(attribute.name);
        return {color.r, color.g, color.b, color.a};
    }
    const auto numbers = element.Get<std::vector<float>>(attribute.name);
    if (numbers.empty() || numbers.size() > 4) element.Fail(attribute.name + " takes a colour or up to four numbers");
    // Three numbers are taken as an opaque colour: "1 0.5 0" gives (1, 0.5, 0, 1). Other missing
    // places are zero, so "2" gives (2, 0, 0, 0), whose x GetFloat reads.
    std::array<float, 4> value{0, 0, 0, numbers.size() == 3 ? 1.0f : 0.0f};
    std::ranges::copy(numbers, value.begin());
    return {value[0], value[1], value[2], value[3]};
}

void ReadMaterial(const XmlElement& element, Material& material, int depth) {
    if (const std::string* basePath = element.Find("extends")) {
        const std::optional<XmlElement> base = XmlElement::Load(*basePath, kExtension);
        if (!base || depth == kLongestExtension) element.Fail("cannot extend the material " + *basePath);
        ReadMaterial(*base, material, depth + 1);
    }
    // Without the attribute the base's shader stays. A name that finds nothing sets null over it,
    // and the next check fails.
    if (const std::string* shader = element.Find("shader")) material.shader = Shader::Find(*shader);
    if (!material.shader) element.Fail("expected a shader from Shaders/");

    material.mainTexture = element.Get("texture", material.mainTexture);
    material.textureScale = element.Get("tiling", material.textureScale);
    material.textureOffset = element.Get("offset", material.textureOffset);
    // Comes before the queue and the depth writing, which SetBlend overwrites: an Alpha blend with
    // queue 2600 ends at 2600, and without a queue at 3000. It is skipped when the file names no
    // blend, so that a base's own queue survives.
    if (element.Find("blend")) material.SetBlend(element.Get<BlendMode>("blend"));
    material.cull = element.Get("cull", material.cull);
    material.renderQueue = element.Get("queue", material.renderQueue);
    material.writesDepth = element.Get("depthWrite", material.writesDepth);
    material.testsDepth = element.Get("depthTest", material.testsDepth);

    for (const XmlElement::Attribute& attribute : element.attributes) {
        if (std::ranges::count(kSettings, attribute.name)) continue;
        // Needs the shader settled above. A misspelt setting ends up here as well, and is reported
        // as an unknown property.
        if (!material.shader->FindProperty(attribute.name)) {
            element.Fail(fmt::format("the shader {} has no property {}", material.shader->Name(), attribute.name));
        }
        material.SetVector(attribute.name, ReadValue(element, attribute));
    }
}

const ContentCheck kMaterialsLoad([] {
    for (const std::string& path : Assets::List("", kExtension)) {
        const std::shared_ptr<Material> material = Resources::Load<Material>(path);
        if (material && material->mainTexture) material->mainTexture->Pixels();
    }
});

}  // namespace

std::shared_ptr<Material> Material::LoadResource(std::string_view path) {
    const std::optional<XmlElement> element = XmlElement::Load(path, kExtension);
    if (!element) return nullptr;
    auto material = std::make_shared<Material>();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    material->name = path.substr(path.rfind('/') + 1);
    ReadMaterial(*element, *material, 0);
    return material;
}

void Material::SetShader(std::string_view shaderName) {
    if (std::shared_ptr<Shader> found = Shader::Find(shaderName)) {
        shader = std::move(found);
    } else {
        Faults::Report(fmt::format("There is no shader \"{}\"", shaderName));
    }
}

void Material::SetBlend(BlendMode mode) {
    blend = mode;
    writesDepth = mode == BlendMode::Opaque;
    renderQueue = mode == BlendMode::Opaque ? kOpaqueQueue : kTransparentQueue;
}

void Material::SetVector(std::string_view property, Vec4 value) {
    // Each name is stored once, which lets FindValue stop at the first match.
    for (auto& [key, stored] : values) {
        if (key != property) continue;
        stored = value;
        return;
    }
    // May move the stored values, so a pointer from an earlier FindValue must not be kept across
    // this call.
    values.emplace_back(property, value);
}

const Vec4* Material::FindValue(std::string_view property) const {
    for (const auto& [key, stored] : values) {
        if (key == property) return &stored;
    }
    return Shader::FindGlobal(property);
}

Vec4 Material::GetVector(std::string_view property) const {
    if (const Vec4* value = FindValue(property)) return *value;
    // HasProperty also covers a material without a shader, so the pointer is only followed when
    // both exist.
    return HasProperty(property) ? shader->FindProperty(property)->fallback : Vec4{};
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

bool Material::HasProperty(std::string_view property) const { return shader && shader->FindProperty(property); }

}  // namespace engine
