#pragma once
#include "road/track/mesh/LayerGenerator.h"

namespace lumenar {

enum class SidewallMeshGeneratorType { None, Wall, Cave, Empty, Hill };

/// The generators of what stands beside or over the road. The base draws nothing.
class SidewallMeshGenerator
    : public LayerGenerator<SidewallMeshGenerator, SidewallMeshGeneratorType, &TrackChunk::sidewallMeshGenerator> {
public:
    using LayerGenerator::LayerGenerator;

    /// Where the shoulders end, x outward and y up. Set before every build.
    Vec2 offset_left;
    Vec2 offset_right;

    void Offset(Vec2 left, Vec2 right) {
        offset_left = left;
        offset_right = right;
    }
    /// None and Empty draw nothing, and their chunks get no sidewall object.
    bool HasGeometry() const {
        return type != SidewallMeshGeneratorType::None && type != SidewallMeshGeneratorType::Empty;
    }
};

class SidewallMeshGeneratorEmpty : public SidewallMeshGenerator {
public:
    SidewallMeshGeneratorEmpty() : SidewallMeshGenerator(SidewallMeshGeneratorType::Empty) {}
};

/// Two walls that hang straight down from the road. Caps close them where a run of one height begins or ends.
class SidewallMeshGeneratorWall : public SidewallMeshGenerator {
public:
    SidewallMeshGeneratorWall() : SidewallMeshGenerator(SidewallMeshGeneratorType::Wall) {}

    float sideWallHeight = 200;

    void Serialize(DataSerializer& serializer) override;

private:
    void OnStartGeneratorType(const SidewallMeshGenerator* last, const LayerBuild& build) override;
    void OnEndGeneratorType(const SidewallMeshGenerator& next, const LayerBuild& build) override;
    void GenerateMesh(const LayerBuild& build) override;
    bool IsLevelWith(const SidewallMeshGenerator& other) const;
    AtlasRegion ShownRegion(const TrackMaterial& material) const;
    void AddCap(const LayerBuild& build, MeshBuilder::TriangleOrder order) const;

    static inline TextureRun run;
};

/// A tunnel: walls up to the waypoints' height and a pitched roof.
class SidewallMeshGeneratorCave : public SidewallMeshGenerator {
public:
    SidewallMeshGeneratorCave() : SidewallMeshGenerator(SidewallMeshGeneratorType::Cave) {}

    float roofWidthPercent = 1;  ///< as a fraction of the road's width; the walls lean in by the rest
    float roofHeight = 5;
    bool isTopCenter = false;  ///< the ridge stays over the centre even between uneven shoulders

    void Serialize(DataSerializer& serializer) override;

private:
    void OnStartGeneratorType(const SidewallMeshGenerator* last, const LayerBuild& build) override;
    void GenerateMesh(const LayerBuild& build) override;

    static inline TextureRun run;
};

/// A slope on each side, rising away from the road. Its length blends in from the hill before it.
class SidewallMeshGeneratorHill : public SidewallMeshGenerator {
public:
    SidewallMeshGeneratorHill() : SidewallMeshGenerator(SidewallMeshGeneratorType::Hill) {}

    float sidewallLength = 200;
    float sidewallAngle = 15;

    void Serialize(DataSerializer& serializer) override;

private:
    void OnStartGeneratorType(const SidewallMeshGenerator* last, const LayerBuild& build) override;
    void GenerateMesh(const LayerBuild& build) override;

    float sidewallLengthFrom = 0;

    static inline TextureRun run;
};

class SidewallMeshGeneratorFactory : public RecordFamilyFactory<SidewallMeshGeneratorFactory, SidewallMeshGenerator> {
public:
    static std::shared_ptr<SidewallMeshGenerator> GetGenerator(SidewallMeshGeneratorType type);
    std::map<int, std::string> GetTypes() const override {
        return {{0, "无"}, {2, "洞穴"}, {1, "墙壁"}, {3, "空"}, {4, "山坡"}};
    }
};

}  // namespace lumenar
