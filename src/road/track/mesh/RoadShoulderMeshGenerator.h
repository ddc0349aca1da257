#pragma once
#include <functional>

#include "road/data/Stored.h"
#include "road/track/mesh/LayerGenerator.h"

namespace lumenar {

struct RoadShoulderTextureAttribute;

enum class RoadShoulderMeshGeneratorType { None, Default };

/// The generators of the strips that continue the road sideways. The base draws nothing.
class RoadShoulderMeshGenerator : public LayerGenerator<RoadShoulderMeshGenerator, RoadShoulderMeshGeneratorType,
                                                        &TrackChunk::roadShoulderMeshGenerator> {
public:
    using LayerGenerator::LayerGenerator;
};

/// How far each side's shoulders reach from the road's edge: x outward, y up.
struct ShoulderOffsets {
    Vec2 left;
    Vec2 right;
};

/// One strip for each shoulder entry of the track material, each starting where the one before it on that side ends.
class RoadShoulderMeshGeneratorDefult : public RoadShoulderMeshGenerator {
public:
    /// Picks the builder of a strip. Strips are numbered from 0, the left side's first.
    using BuilderOfStrip = std::function<MeshBuilder&(int strip, const RoadShoulderTextureAttribute& entry)>;

    RoadShoulderMeshGeneratorDefult() : RoadShoulderMeshGenerator(RoadShoulderMeshGeneratorType::Default) {}

    /// The strips that this chunk leaves out, counted from 1: "2;1,3" is the second left and two right ones.
    StoredText hideIds;

    void Serialize(DataSerializer& serializer) override;

    /// Generates every strip of both sides.
    ShoulderOffsets GenerateStrips(const BuilderOfStrip& builderOf, std::span<const TrackPoint> trackPoints,
                                   const TrackMaterial& material, const TrackChunk& chunk, const TrackChunk* lastChunk);
    /// Chooses the strip that the next GenerateMesh draws.
    void SetRoadShoulderAttribute(bool isLeft, Vec2 innerOffset, int index, bool hide);
    using LayerGenerator::GenerateMesh;

private:
    void GenerateMesh(const LayerBuild& build) override;

    bool isLeftShoulder = false;
    Vec2 offset;
    int textureIndex = 0;
    bool needHide = false;
};

class RoadShoulderMeshGeneratorFactory
    : public RecordFamilyFactory<RoadShoulderMeshGeneratorFactory, RoadShoulderMeshGenerator> {
public:
    static std::shared_ptr<RoadShoulderMeshGenerator> GetGenerator(RoadShoulderMeshGeneratorType type);
    std::map<int, std::string> GetTypes() const override { return {{0, "无"}, {1, "默认"}}; }
};

}  // namespace lumenar
