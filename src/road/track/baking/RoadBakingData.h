#pragma once
#include "core/Vocabulary.h"
#include "road/data/DefaultDataSerializableFactory.h"
#include "road/data/Stored.h"

namespace lumenar {

/// Where one renderer lies in the light maps.
struct LightmapBakingData : IDataSerializable {
    int lightmapIndex = 0;
    engine::Vec4 lightmapTilingOffset;  ///< scale in x and y, offset in z and w

    void Serialize(DataSerializer& serializer) override;
};
struct LightmapBakingFactory : DefaultDataSerializableFactory<LightmapBakingData> {};

/// The renderers of one building.
struct LightmapBakingArrayData : IDataSerializable {
    StoredArray<LightmapBakingData> lightmapBakingData;

    void Serialize(DataSerializer& serializer) override;
};
struct LightmapBakingArrayFactory : DefaultDataSerializableFactory<LightmapBakingArrayData> {};

/// The baked light of one road piece with one of its building plans.
struct RoadBakingData : IDataSerializable {
    int buildId = 0;
    StoredArray<LightmapBakingData> roadBakingData;
    StoredArray<LightmapBakingArrayData> buildBakingData;  ///< only of the buildings that have renderers

    void Serialize(DataSerializer& serializer) override;
};
struct RoadBakingFactory : DefaultDataSerializableFactory<RoadBakingData> {};

}  // namespace lumenar
