#pragma once
#include "core/singletons/MonoBehaviorSingleton.h"
#include "road/track/scene/TrackMaterial.h"

namespace lumenar {

/// The scene's looks of the road: each child node carries one TrackMaterial.
class TrackMaterialFactory : public SingletonComponent<TrackMaterialFactory> {
public:
    /// None for a type that no child serves. Children without a material and repeated types are logged and skipped.
    Ref<TrackMaterial> GetMaterial(TrackMaterialType materialType) const;

    /// GetMaterial of the scene's factory; none, with an error line, when there is no factory.
    static Ref<TrackMaterial> Find(TrackMaterialType materialType);
    /// What TrackChunk::Init takes for a chunk of that type; the default where the type has no material.
    static int ResolutionOf(TrackMaterialType materialType);
};

}  // namespace lumenar
