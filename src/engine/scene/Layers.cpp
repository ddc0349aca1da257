/*
 * Translates between layer names and numbers, a layer's number being its place in the project
 * settings' list, and builds masks from names.
 */
#include "engine/scene/Layers.h"

#include "engine/resources/ProjectSettings.h"

namespace engine {

// An unknown name has index -1, for which Only gives an empty mask, so in a list it adds nothing.
LayerMask LayerMask::Of(std::string_view name) { return Only(Layers::Index(name)); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(name);
    return mask;
}

int Layers::Index(std::string_view name) {
    const auto& names = ProjectSettings::Get().layers;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string_view Layers::Name(int layer) {
    const auto& names = ProjectSettings::Get().layers;
    return layer >= 0 && layer < std::ssize(names) ? std::string_view(names[layer]) : std::string_view();
}

}  // namespace engine
