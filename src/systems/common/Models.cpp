/*
 * Instantiates a template under an optional parent and resets the copy's local pose when there is
 * one.
 */
#include "systems/common/Models.h"

namespace lumenar {

Ref<Node> PlaceModel(Ref<Template> model, Ref<Node> parent) {
    if (!model) return nullptr;
    const Ref<Node> copy = Instantiate(model, parent);
    if (parent) copy->SetLocalPose({}, {}, Vec3::One());
    return copy;
}

Ref<Node> PlaceModel(std::string_view path, Ref<Node> parent) {
    const Ref<Template> model = Templates::Load(path);
    // Only logs: the null model still goes to the other overload, which returns null for it.
    if (!model) engine::Log::Error(fmt::format("{} does not exist.", path));
    return PlaceModel(model, parent);
}

}  // namespace lumenar
