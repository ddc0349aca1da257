#pragma once
#include "road/track/mesh/LayerGenerator.h"

namespace lumenar {

/// `Default3D` has no class of its own: it reads as `None`.
enum class TrackMeshGeneratorType { None, Default, Default3D, Empty, Water };

/// The floor generators. The base draws nothing.
class TrackMeshGenerator
    : public LayerGenerator<TrackMeshGenerator, TrackMeshGeneratorType, &TrackChunk::trackMeshGenerator> {
public:
    explicit TrackMeshGenerator(TrackMeshGeneratorType type = TrackMeshGeneratorType::None, bool hasFloor = true)
        : LayerGenerator(type), hasFloor(hasFloor) {}

    float probability = 1;
    bool hasFloor;
    /// Takes the rows of a collider that differs from what is drawn. It must outlive the builds that use it.
    MeshBuilder* colliderBuilder = nullptr;

    void Serialize(DataSerializer& serializer) final { SubSerializer(serializer); }
    void SetColliderMeshCollider(MeshBuilder* builder) { colliderBuilder = builder; }
    /// Asked by the chunk builder: every floor is stood on, except a default floor that says it needs no collider.
    virtual bool WantsCollider() const { return true; }

protected:
    virtual void SubSerializer(DataSerializer&) {}
};

/// A textured strip from edge to edge. On a river the strip is only the collider, under a finely divided surface.
/// Rows that fold back or bunch up are painted red, to show the level's author.
class TrackMeshGeneratorDefault : public TrackMeshGenerator {
public:
    TrackMeshGeneratorDefault() : TrackMeshGenerator(TrackMeshGeneratorType::Default) {}

    bool dontNeedCollider = false;

    bool WantsCollider() const override { return !dontNeedCollider; }

private:
    /// One row of a river, from the right edge to the left.
    struct VerticesAttribute {
        std::vector<RowVertex> vertices;
        std::array<int, 3> counts = {};  ///< in the right, middle and left band

        void PadTo(const std::array<int, 3>& wanted);
    };

    void SubSerializer(DataSerializer& serializer) override;
    void OnStartGeneratorType(const TrackMeshGenerator* last, const LayerBuild& build) override;
    void GenerateMesh(const LayerBuild& build) override;
    static void GenerateMeshRiver(const LayerBuild& build);
    static void AddRiverAllUV(const TrackPoint& point, const TrackMaterial& material, Color32 trackColor, float uvY,
                              VerticesAttribute& row);

    static inline TextureRun run;
};

/// Draws nothing, and can be stood on if it needs a collider.
class TrackMeshGeneratorEmpty : public TrackMeshGenerator {
public:
    TrackMeshGeneratorEmpty() : TrackMeshGenerator(TrackMeshGeneratorType::Empty, false) {}

    bool needCollider = false;

private:
    void SubSerializer(DataSerializer& serializer) override;
    void GenerateMesh(const LayerBuild& build) override;
};

/// A flat sheet of water. The chunk's material must be a TrackMaterialWater.
class TrackMeshGeneratorWater : public TrackMeshGenerator {
public:
    TrackMeshGeneratorWater() : TrackMeshGenerator(TrackMeshGeneratorType::Water, false) {}

private:
    void OnStartGeneratorType(const TrackMeshGenerator* last, const LayerBuild& build) override;
    void GenerateMesh(const LayerBuild& build) override;

    static inline TextureRun run;
};

class TrackMeshGeneratorFactory : public RecordFamilyFactory<TrackMeshGeneratorFactory, TrackMeshGenerator> {
public:
    static std::shared_ptr<TrackMeshGenerator> GetGenerator(TrackMeshGeneratorType type);
    std::map<int, std::string> GetTypes() const override { return {{0, "无"}, {1, "默认"}, {4, "水"}, {3, "空"}}; }
};

}  // namespace lumenar
