#include "road/track/scene/TrackMaterialFactory.h"

namespace lumenar {
namespace {

const Register<TrackMaterialFactory> kRegistered;

}  // namespace

Ref<TrackMaterial> TrackMaterialFactory::GetMaterial(TrackMaterialType materialType) const {
    std::map<TrackMaterialType, Ref<TrackMaterial>> instances;
    for (const Ref<Node> child : node->Children()) {
        const Ref<TrackMaterial> material = child->Get<TrackMaterial>();
        if (!material) {
            engine::Log::Error(
                fmt::format("The child '{}' doesn't contain an 'TrackMaterial' component", child->Name()));
        } else if (!instances.emplace(material->type, material).second) {
            engine::Log::Error(fmt::format("Duplicated track material type '{}' in child '{}'",
                                           engine::EnumName(material->type), child->Name()));
        }
    }
    return instances[materialType];
}

Ref<TrackMaterial> TrackMaterialFactory::Find(TrackMaterialType materialType) {
    if (const Ref<TrackMaterialFactory> factory = Instance()) return factory->GetMaterial(materialType);
    engine::Log::Error("No TrackMaterialFactory found!!");
    return {};
}

// A chunk whose look is missing still gets interpolated, at the usual spacing: there is no spacing to read, and the
// missing look is reported where the chunk is drawn.
int TrackMaterialFactory::ResolutionOf(TrackMaterialType materialType) {
    const Ref<TrackMaterial> material = IsAvailable() ? Find(materialType) : nullptr;
    return material ? material->WAYPOINT_INTERPOLATION_RESOLUTION : TrackMaterial::kDefaultResolution;
}

}  // namespace lumenar
