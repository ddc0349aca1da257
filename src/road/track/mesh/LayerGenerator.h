#pragma once
#include <span>

#include "road/track/mesh/MeshBuilder.h"
#include "road/track/mesh/TextureRun.h"
#include "road/track/model/RecordFamilyFactory.h"
#include "road/track/model/TrackChunk.h"
#include "road/track/model/TrackPoint.h"

namespace lumenar {

class TrackMaterial;

/// What a generator works on: one layer of one chunk, which has at least two track points.
struct LayerBuild {
    MeshBuilder& builder;
    std::span<const TrackPoint> trackPoints;
    const TrackMaterial& trackMaterial;
    const TrackChunk& chunk;
};

/// The base of the four generator families. `Field` is where a chunk keeps its generator of the family.
template <class Family, class Kind, std::shared_ptr<Family> TrackChunk::*Field>
class LayerGenerator : public IDataSerializable {
public:
    explicit LayerGenerator(Kind type = Kind::None) : type(type) {}

    void Serialize(DataSerializer&) override {}

    /// Emits the chunk's rows. The hand-over hooks run first, unless `lastChunk` has this very generator object.
    void GenerateMesh(const LayerBuild& build, const TrackChunk* lastChunk) {
        Family* const last = lastChunk ? (lastChunk->*Field).get() : nullptr;
        if (last != this) {
            if (last) static_cast<LayerGenerator*>(last)->OnEndGeneratorType(static_cast<Family&>(*this), build);
            OnStartGeneratorType(last, build);
        }
        GenerateMesh(build);
    }

    const Kind type;

protected:
    virtual void OnStartGeneratorType(const Family* /*last*/, const LayerBuild&) {}
    /// `build` is that of the new chunk.
    virtual void OnEndGeneratorType(const Family& /*next*/, const LayerBuild&) {}
    virtual void GenerateMesh(const LayerBuild&) {}

    bool IsSameKind(const Family* other) const { return other && other->type == type; }
};

/// Walks `run` over every point: the row that `makeRow(point, place)` gives opens a strip or joins the one before.
template <class Row, class MakeRow>
void EmitStrip(const LayerBuild& build, TextureRun& run, float step, void (MeshBuilder::*start)(const Row&),
               void (MeshBuilder::*add)(const Row&), const MakeRow& makeRow) {
    RowWalk walk(run, step, build.trackPoints.size());
    (build.builder.*start)(makeRow(build.trackPoints.front(), walk.First()));
    for (const TrackPoint& point : build.trackPoints.subspan(1)) (build.builder.*add)(makeRow(point, walk.Next()));
}

/// A vertex of a strip whose texture runs along the road from the top of `region` to its bottom.
inline RowVertex StripVertex(Vec3 position, Color32 color, float u, const AtlasRegion& region, RowPlace place) {
    return {position, color, {u, region.V(place.run)}, {u, region.V(place.chunk)}};
}

/// A cave's row, from the right foot over the ridge to the left foot. Each wall takes `wallShare` of the region's
/// width.
inline VertexRow<5> ArchRow(const std::array<Vec3, 5>& corners, Color32 color, const AtlasRegion& region,
                            float wallShare, RowPlace place) {
    const std::array across{1.0f, 1 - wallShare, 0.5f, wallShare, 0.0f};
    VertexRow<5> row;
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = StripVertex(corners[i], color, region.U(across[i]), region, place);
    return row;
}

}  // namespace lumenar
