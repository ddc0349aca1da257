/*
 * Gathers light-map places from the pieces below the receiver's node into records found by piece
 * name and build id. SaveData clears the old records, then reads each usable piece before
 * destroying it, since the renderers go with the piece.
 */
#include "road/track/baking/RoadBakingReceiver.h"

#include "engine/render/MeshRenderer.h"
#include "road/track/baking/RoadBakingTools.h"

namespace lumenar {
namespace {

const Register<RoadBakingReceiver> kRegistered;

std::vector<LightmapBakingData> LightmapsBelow(const Node& root) {
    std::vector<LightmapBakingData> lightmaps;
    for (const Ref<engine::MeshRenderer> renderer : root.GetAllInChildren<engine::MeshRenderer>()) {
        // Renderers are not named in the record; only their order in the vector tells them apart.
        LightmapBakingData& lightmap = lightmaps.emplace_back();
        lightmap.lightmapIndex = renderer->lightmapIndex;
        lightmap.lightmapTilingOffset = renderer->lightmapScaleOffset;
    }
    return lightmaps;
}

std::vector<LightmapBakingArrayData> GetBuildBakingData(const Node& plan) {
    std::vector<LightmapBakingArrayData> buildings;
    for (const Ref<Node> building : plan.Children()) {
        std::vector<LightmapBakingData> lightmaps = LightmapsBelow(*building);
        // Skipping empty buildings shifts the numbering: if the second of three children has no
        // renderers, the third becomes entry 1.
        if (!lightmaps.empty()) buildings.emplace_back().lightmapBakingData = std::move(lightmaps);
    }
    return buildings;
}

}  // namespace

void RoadBakingReceiver::Describe(Type<RoadBakingReceiver>& type) {
    type.Method("SaveData", &RoadBakingReceiver::SaveData).Method("ClearData", &RoadBakingReceiver::ClearData);
}

Ref<RoadBakingReceiver> RoadBakingReceiver::Instance() {
    // Normally set by OnCreated; otherwise the scene is searched, again on each call until a
    // receiver is found.
    if (!instance) {
        if (const Ref<Node> baking = Node::Find("Baking")) instance = baking->Get<RoadBakingReceiver>();
    }
    return instance;
}

void RoadBakingReceiver::SaveData() {
    ClearData();
    for (const Ref<Node> piece : node->Children()) {
        const Ref<RoadBakingTools> tools = piece->Get<RoadBakingTools>();
        // A piece that passes this test but has no matching plan stays in the scene without a
        // message.
        if (!tools || !piece->FindChild("model")) {
            // Such a child would stop the whole save half-way; it is reported and left, and the others are taken in.
            engine::Log::Error(fmt::format("'{}' is not a baked road piece", piece->Name()));
        } else if (const Ref<Node> plan = tools->FindBuildPlan(*piece)) {
            Collect(*piece, tools->buildId, *plan);
            piece->DestroyNow();
        }
    }
}

void RoadBakingReceiver::Collect(const Node& piece, int buildId, const Node& plan) {
    // The first record for a name and build id wins; a later one is logged and not stored.
    if (GetRoadBakingData(piece.Name(), buildId)) {
        engine::Log::Error(fmt::format("{}的第{}个装饰已存在，忽略", piece.Name(), buildId));
        return;
    }
    // Adding a record can move the others in the vector, which ends the life of pointers from
    // GetRoadBakingData.
    RoadBakingData& record = roadBakingDic[piece.Name()].emplace_back();
    record.buildId = buildId;
    record.roadBakingData = LightmapsBelow(*piece.FindChild("model"));
    record.buildBakingData = GetBuildBakingData(plan);
}

const RoadBakingData* RoadBakingReceiver::GetRoadBakingData(std::string_view roadName, int buildId) const {
    const auto road = roadBakingDic.find(roadName);
    if (road == roadBakingDic.end()) return nullptr;
    const auto record = std::ranges::find(road->second, buildId, &RoadBakingData::buildId);
    return record == road->second.end() ? nullptr : &*record;
}

}  // namespace lumenar
