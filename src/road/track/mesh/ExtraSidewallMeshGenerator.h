#pragma once
#include "road/track/mesh/LayerGenerator.h"

namespace lumenar {

enum class ExtraSidewallMeshGeneratorType { None, BigCave };

/// The generators of a second, outer layer of scenery, which the shoulders do not move. The base draws nothing.
class ExtraSidewallMeshGenerator : public LayerGenerator<ExtraSidewallMeshGenerator, ExtraSidewallMeshGeneratorType,
                                                         &TrackChunk::extraSidewallMeshGenerator> {
public:
    using LayerGenerator::LayerGenerator;
};

/// A cavern around the road, which stays upright however the road climbs or banks.
class ExtraSidewallMeshGeneratorBigCave : public ExtraSidewallMeshGenerator {
public:
    /// Track points from one row to the next.
    static constexpr int MESH_GENERATION_STEP = 4;

    ExtraSidewallMeshGeneratorBigCave() : ExtraSidewallMeshGenerator(ExtraSidewallMeshGeneratorType::BigCave) {}

    float width = 200;                  ///< from the road's middle to each wall
    float heightAboveFloorMiddle = 30;  ///< of the eaves, above the road
    float heightAboveFloor = 100;       ///< of the ridge, above the eaves
    float heightBelowFloor = 300;       ///< the walls are this plus `heightAboveFloor` high

    void Serialize(DataSerializer& serializer) override;

private:
    void OnStartGeneratorType(const ExtraSidewallMeshGenerator* last, const LayerBuild& build) override;
    void GenerateMesh(const LayerBuild& build) override;

    static inline TextureRun run;
};

class ExtraSidewallMeshGeneratorFactory
    : public RecordFamilyFactory<ExtraSidewallMeshGeneratorFactory, ExtraSidewallMeshGenerator> {
public:
    static std::shared_ptr<ExtraSidewallMeshGenerator> GetGenerator(ExtraSidewallMeshGeneratorType type);
    std::map<int, std::string> GetTypes() const override { return {{0, "无"}, {1, "大洞穴"}}; }
};

}  // namespace lumenar
