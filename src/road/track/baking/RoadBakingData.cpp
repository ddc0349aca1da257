/*
 * Names the fields of the baked-light records for a DataSerializer, nested from road piece to
 * building to renderer.
 */
#include "road/track/baking/RoadBakingData.h"

#include "road/data/DataSerializer.h"

namespace lumenar {

void LightmapBakingData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("lightmapIndex", lightmapIndex);
    serializer.Serialize("lightmapTilingOffset", lightmapTilingOffset);
}

void LightmapBakingArrayData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("lightmapBakingData", lightmapBakingData, LightmapBakingFactory::Instance());
}

void RoadBakingData::Serialize(DataSerializer& serializer) {
    serializer.Serialize("buildId", buildId);
    serializer.Serialize("roadBakingData", roadBakingData, LightmapBakingFactory::Instance());
    // Each array goes with the factory of its element type; here the elements are whole buildings,
    // not single renderers.
    serializer.Serialize("buildBakingData", buildBakingData, LightmapBakingArrayFactory::Instance());
}

}  // namespace lumenar
