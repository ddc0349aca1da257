#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Loads templates by path: ".xml" files (docs/content.md) and model files. Each is loaded once and then kept.
class Templates {
public:
    /// None when there is no such file.
    static Ref<Template> Load(std::string_view path);
    /// As Load, but a missing template is a fault.
    static Ref<Template> Require(std::string_view path);
    /// Every template below a folder, by path.
    static std::vector<Ref<Template>> LoadAll(std::string_view folder);
    /// A template from XML text, for tests and tools.
    static Ref<Template> Parse(std::string_view xml, std::string_view name = "Template");
    /// An empty template. Nodes created below it, and their components, belong to it.
    static Ref<Template> CreateEmpty(std::string_view name);
};

/// Adds a file format that loads as a template. Define it as a constant in a .cpp file.
struct TemplateFormat {
    /// `fill` builds the tree below `root`, and throws ContentError for a bad file.
    TemplateFormat(std::string_view extension,
                   void (*fill)(Template& root, std::string_view path, const std::filesystem::path& file));
};

/// Copies a template or a live node, named "<name>(Clone)". The created and enabled hooks run before it returns.
/// The copy keeps the original's local pose, unless a world position and rotation are given. Throws for none.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {});
Ref<Node> Instantiate(Ref<Node> original, Vec3 position, Quat rotation, Ref<Node> parent = {});

/// Copies the component's node, and returns the copy's component of that class.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(Ref<T> original, Placement... placement) {
    return Instantiate(original->node, placement...)->template Get<T>();
}

}  // namespace engine
