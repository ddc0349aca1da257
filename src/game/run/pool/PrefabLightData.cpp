/*
 * Reads light-map placements from an XML asset into a table and writes them onto the renderers of
 * a copy. ApplyTo finds the entry by the copy's name without its "(Clone)", so a copy that was
 * renamed gets no light data. The Describe functions give the field names by which the records are
 * read.
 */
#include "game/run/pool/PrefabLightData.h"

#include "core/log/VelkoLog.h"
#include "engine/render/Renderer.h"
#include "game/run/pool/XMLReader.h"

namespace lumenar {

const Register<PrefabLightObj> kRegistered;

void PrefabLightData::Vector4::Describe(Type<Vector4>& type) {
    type.Field("x", &PrefabLightData::Vector4::x)
        .Field("y", &PrefabLightData::Vector4::y)
        .Field("z", &PrefabLightData::Vector4::z)
        .Field("w", &PrefabLightData::Vector4::w);
}

void PrefabLightData::Describe(Type<PrefabLightData>& type) {
    type.Field("prefabName", &PrefabLightData::prefabName)
        .Field("lightmapIndex", &PrefabLightData::lightmapIndex)
        .Field("lightmapScaleOffset", &PrefabLightData::lightmapScaleOffset);
}

void PrefabLightObj::Describe(Type<PrefabLightObj>& type) {
    type.Field("prefabLightObj", &PrefabLightObj::prefabLightObj);
}

LightTable LightTable::Import() {
    using Entries = std::vector<PrefabLightData>;
    const auto read = XMLReader<Entries>::ImportXMLDataInPlayingMode("VXE Tools/AssetDataUtils/PrefabLightConfig");
    LightTable table;
    // A missing or malformed file reads as an empty list and leaves the table empty. Of two
    // entries with one name, the first stays.
    for (const PrefabLightData& entry : read.value_or(Entries())) table.entries.try_emplace(entry.prefabName, entry);
    return table;
}

void LightTable::ApplyTo(const Node& object, engine::LogLevel level) const {
    const auto found = entries.find(TemplateNameOf(object));
    if (found == entries.end()) return;
    const PrefabLightData& light = found->second;

    // Inactive renderers count too: a pooled copy is still inactive when it is lit, and leaving
    // any out would shift the pairing by index below.
    const auto renderers = object.GetAllInChildren<engine::Renderer>(Inactive::Include);
    if (renderers.empty()) return;
    // An entry with fewer scale-offsets than pages is as wrong as one with the wrong count, and must not be read
    // past its end.
    if (renderers.size() != light.lightmapIndex.size() || renderers.size() > light.lightmapScaleOffset.size()) {
        return VelkoLog::PrintLog(level, light.prefabName + "灯光数据错误");
    }
    // Three renderers need exactly three indices but at least three scale-offsets; a fourth
    // scale-offset is ignored.
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const PrefabLightData::Vector4& place = light.lightmapScaleOffset[i];
        renderers[i]->lightmapIndex = light.lightmapIndex[i];
        renderers[i]->lightmapScaleOffset = {place.x, place.y, place.z, place.w};
    }
}

}  // namespace lumenar
