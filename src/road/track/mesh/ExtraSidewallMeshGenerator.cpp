/*
 * Draws a cavern as a strip of five-cornered arches set along the chunk's track points, and
 * creates the generator for a given type. The hand-over hook decides whether the texture starts
 * afresh, and the mesh step then walks the shared run from row to row.
 */
#include "road/track/mesh/ExtraSidewallMeshGenerator.h"

#include "road/data/DataSerializer.h"
#include "road/track/scene/TrackMaterial.h"

namespace lumenar {

void ExtraSidewallMeshGeneratorBigCave::Serialize(DataSerializer& serializer) {
    serializer.Serialize("width", width);
    serializer.Serialize("heightAboveFloor", heightAboveFloor);
    serializer.Serialize("heightAboveFloorMiddle", heightAboveFloorMiddle);
    serializer.Serialize("heightBelowFloor", heightBelowFloor);
}

void ExtraSidewallMeshGeneratorBigCave::OnStartGeneratorType(const ExtraSidewallMeshGenerator* last,
                                                             const LayerBuild&) {
    // `run` is static, so all caves share it. Between neighbouring chunks of this kind it is kept
    // and the texture goes on; after another kind, or none, it starts again.
    if (!IsSameKind(last)) run.Reset();
}

void ExtraSidewallMeshGeneratorBigCave::GenerateMesh(const LayerBuild& build) {
    const TrackMaterial& material = build.trackMaterial;
    const AtlasRegion region = material.Region(material.BigCaveTextureRect);
    const Vec3 toRidge = Vec3::Up() * heightAboveFloor;
    // Measured from the eaves, not from the road: by default the eaves are at 30, the ridge at 130
    // and the feet at 30 - 400 = -370.
    const Vec3 toFoot = Vec3::Down() * (heightAboveFloor + heightBelowFloor);
    const auto row = [&](const TrackPoint& point, RowPlace place) {
        const Vec3 middle = point.position() + Vec3::Up() * heightAboveFloorMiddle;
        // Flattening removes the bank, and normalising afterwards restores the full width that the
        // flattening would have cost.
        const Vec3 toWall = point.tangent.WithY(0).Normalized() * width;
        const Vec3 right = middle + toWall;
        const Vec3 left = middle - toWall;
        return ArchRow({right + toFoot, right, middle + toRidge, left, left + toFoot}, point.sidewallColor, region,
                       material.BigCaveTextureWall, place);
    };

    const std::span<const TrackPoint> points = build.trackPoints;
    RowWalk walk(run, material.RowShare(material.BigCaveTextureLen / MESH_GENERATION_STEP), points.size());
    build.builder.StartSharedQuads4(row(points.front(), walk.First()));
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last;) {
        // The last row sits on the last point even if the step does not divide evenly: 10 points
        // give rows at 0, 4, 8 and 9. Without the limit the index would run past the end.
        i = std::min(i + MESH_GENERATION_STEP, last);
        build.builder.AddSharedQuads4(row(points[i], walk.Next()));
    }
}

std::shared_ptr<ExtraSidewallMeshGenerator> ExtraSidewallMeshGeneratorFactory::GetGenerator(
    ExtraSidewallMeshGeneratorType type) {
    if (type == ExtraSidewallMeshGeneratorType::BigCave) return std::make_shared<ExtraSidewallMeshGeneratorBigCave>();
    // Any other type gets the base, so callers receive an object and not null.
    return std::make_shared<ExtraSidewallMeshGenerator>();
}

}  // namespace lumenar
