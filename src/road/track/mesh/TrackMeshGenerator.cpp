/*
 * Builds the road's surface from track points: a floor of three bands, a finer river grid, water,
 * or collider rows alone. A river chunk is built twice, as a grid for the visible mesh and as a
 * plain floor that goes to the collider builder if there is one. The start hooks reset `run` when
 * the kind of surface changes; otherwise the texture goes on from the chunk before, so chunks must
 * be built in road order. MeshBuilder wants equal widths within a strip, which is why river rows
 * are padded first.
 */
#include "road/track/mesh/TrackMeshGenerator.h"

#include "road/data/DataSerializer.h"
#include "road/track/scene/TrackMaterial.h"

namespace lumenar {
namespace {

constexpr Color32 kFoldedRowColor{255, 0, 0, 255};
constexpr float kMinRowSpacing = 0.5f;
constexpr float kMaxRowAngle = 75;
/// Water this wide and of one colour is a single quad.
constexpr float kOpenWaterWidth = 1000;

Color32 FloorColor(std::span<const TrackPoint> points, std::size_t row) {
    if (row == 0) return points.front().trackColor;
    // Heights are left out, so a steep road does not count as folded.
    const Vec3 course = (points.back().position() - points.front().position()).WithY(0);
    const Vec3 step = (points[row].position() - points[row - 1].position()).WithY(0);
    // A row is folded if it lies under 0.5 from the one before or turns more than 75 degrees from
    // the line between the chunk's ends. A step of 0.4, or one at 80 degrees, is painted red.
    const bool isFolded = step.Length() < kMinRowSpacing || Angle(step, course) > kMaxRowAngle;
    return isFolded ? kFoldedRowColor : points[row].trackColor;
}

/// Each of the three bands gets the share of the texture's width that it has of the road's.
VertexRow<4> FloorRow(const TrackPoint& point, Color32 color, const AtlasRegion& region, RowPlace place) {
    const float leftBand = Distance(point.left, point.leftSegment);
    const float rightBand = Distance(point.rightSegment, point.right);
    const float width = leftBand + Distance(point.leftSegment, point.rightSegment) + rightBand;
    const auto vertex = [&](Vec3 position, float across) {
        return StripVertex(position, color, region.U(across), region, place);
    };
    // Bands of 2, 6 and 2 put the four vertices at 0, 0.2, 0.8 and 1 of the texture's width.
    return {vertex(point.left, 0), vertex(point.leftSegment, engine::InverseLerp(0, width, leftBand)),
            vertex(point.rightSegment, 1 - engine::InverseLerp(0, width, rightBand)), vertex(point.right, 1)};
}

bool IsOpenWater(std::span<const TrackPoint> points) {
    const Color32 first = points.front().trackColor;
    return std::ranges::all_of(points.subspan(1), [first](const TrackPoint& point) {
        const Color32 color = point.trackColor;
        return point.width() >= kOpenWaterWidth && color.r == first.r && color.g == first.g && color.b == first.b;
    });
}

}  // namespace

void TrackMeshGeneratorDefault::SubSerializer(DataSerializer& serializer) {
    serializer.Serialize("dontNeedCollider", dontNeedCollider);
}

void TrackMeshGeneratorDefault::OnStartGeneratorType(const TrackMeshGenerator* last, const LayerBuild&) {
    if (!IsSameKind(last)) run.Reset();
}

void TrackMeshGeneratorDefault::GenerateMesh(const LayerBuild& build) {
    const TrackMaterial& material = build.trackMaterial;
    const bool isRiver = material.type == TrackMaterialType::River;
    if (isRiver) GenerateMeshRiver(build);
    MeshBuilder& builder = isRiver && colliderBuilder ? *colliderBuilder : build.builder;

    const std::span<const TrackPoint> points = build.trackPoints;
    const AtlasRegion region = material.FloorRegion();
    // Holds a reference to `run`, so each Next also moves the place where the following chunk
    // starts.
    RowWalk walk(run, material.RowShare(material.FloorTextureLen), points.size());
    builder.StartDefaultTrack(FloorRow(points.front(), FloorColor(points, 0), region, walk.First()));
    for (std::size_t i = 1; i < points.size(); ++i) {
        builder.AddDefaultTrack(FloorRow(points[i], FloorColor(points, i), region, walk.Next()));
    }
}

void TrackMeshGeneratorDefault::GenerateMeshRiver(const LayerBuild& build) {
    const TrackMaterial& material = build.trackMaterial;
    const float step = run.lastUVsign * material.RowShare(material.FloorTextureLen);

    // Rows are measured first and emitted later, since the widest count of each band is known only
    // after the last point. Counts of 3, 4, 2 and 2, 5, 2 make every row 3, 5, 2.
    std::vector<VerticesAttribute> rows(build.trackPoints.size());
    std::array<int, 3> widest = {};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A river's texture repeats instead of turning back.
        if (i > 0) run.lastUVoffset += step;
        AddRiverAllUV(build.trackPoints[i], material, FloorColor(build.trackPoints, i), run.lastUVoffset, rows[i]);
        for (std::size_t band = 0; band < widest.size(); ++band) {
            widest[band] = std::max(widest[band], rows[i].counts[band]);
        }
    }

    for (VerticesAttribute& row : rows) {
        row.PadTo(widest);
        // Padding counts the bands from the right edge, so the rows are turned to the floor's
        // left-to-right order only afterwards.
        std::ranges::reverse(row.vertices);
    }
    build.builder.StartEndless(rows.front().vertices);
    for (const VerticesAttribute& row : std::span(rows).subspan(1)) build.builder.AddEndless(row.vertices);
}

void TrackMeshGeneratorDefault::AddRiverAllUV(const TrackPoint& point, const TrackMaterial& material,
                                              Color32 trackColor, float uvY, VerticesAttribute& row) {
    const std::array corners{point.right, point.rightSegment, point.leftSegment, point.left};
    const float width =
        Distance(corners[0], corners[1]) + Distance(corners[1], corners[2]) + Distance(corners[2], corners[3]);
    // A look without a cell width would cut the road into endless cells; it gets one cell per band instead.
    const float cell = material.RIVER_MESH_WIDTH > 0 ? material.RIVER_MESH_WIDTH : width;

    float walked = 0;
    row.vertices.push_back({point.right, trackColor, {0, uvY}});
    for (std::size_t band = 0; band < row.counts.size(); ++band) {
        const Vec3 across = corners[band + 1] - corners[band];
        // A band of 10 with cells of 4 gets three: 4, 4 and 2. A band of no length gets none and
        // adds no vertex.
        const int cells = row.counts[band] = engine::CeilToInt(across.Length() / cell);
        Vec3 position = corners[band];
        for (int i = 1; i <= cells; ++i) {
            // The last cell ends on the corner itself, which takes up the shorter remainder and
            // any rounding.
            const Vec3 next = i == cells ? corners[band + 1] : position + across.Normalized() * cell;
            walked += Distance(position, next) / width;
            row.vertices.push_back({next, trackColor, {Clamp01(walked), uvY}});
            position = next;
        }
    }
    // The right edge's vertex, added before the loop, belongs to the first band; now the counts
    // add up to the number of vertices.
    ++row.counts[0];
}

// Repeats the first vertex of a band until it has the wanted count, so the outline of the row
// stays the same. `wanted` must not be below `counts`, as a negative difference would turn into a
// huge unsigned number.
void TrackMeshGeneratorDefault::VerticesAttribute::PadTo(const std::array<int, 3>& wanted) {
    std::size_t bandStart = 0;
    for (std::size_t band = 0; band < counts.size(); ++band) {
        // An empty last band has no vertex after it, and repeats the row's last.
        const RowVertex repeated = vertices[std::min(bandStart, vertices.size() - 1)];
        vertices.insert(vertices.begin() + bandStart, wanted[band] - counts[band], repeated);
        // Steps by the padded count, because the bands before are already filled up. With counts
        // 3, 4, 2 and 3, 5, 2 wanted, the bands start at 0, 3 and 8, and one copy goes in at index
        // 3.
        bandStart += wanted[band];
    }
    counts = wanted;
}

void TrackMeshGeneratorEmpty::SubSerializer(DataSerializer& serializer) {
    serializer.Serialize("needCollider", needCollider);
}

void TrackMeshGeneratorEmpty::GenerateMesh(const LayerBuild& build) {
    if (!needCollider || !colliderBuilder) return;
    const auto row = [](const TrackPoint& point) {
        return VertexRow<4>{{{point.left}, {point.leftSegment}, {point.rightSegment}, {point.right}}};
    };
    colliderBuilder->StartEmptyTrackCollider(row(build.trackPoints.front()));
    for (const TrackPoint& point : build.trackPoints.subspan(1)) colliderBuilder->AddEmptyTrackCollider(row(point));
}

void TrackMeshGeneratorWater::OnStartGeneratorType(const TrackMeshGenerator* last, const LayerBuild&) {
    if (!IsSameKind(last)) run.Reset();
}

void TrackMeshGeneratorWater::GenerateMesh(const LayerBuild& build) {
    const auto* water = dynamic_cast<const TrackMaterialWater*>(&build.trackMaterial);
    if (!water) {
        engine::Log::Error("错误: 道路类型应设为Water类型!");
        return;
    }
    const TrackPoint& first = build.trackPoints.front();
    // A first row 30 wide with a texture width of 10 gives a `uMax` of 3, which the whole chunk
    // shares even if its width changes.
    const AtlasRegion region{.uMax = first.width() / water->WaterTextureWidth};
    const auto row = [&](const TrackPoint& point, RowPlace place) -> VertexRow<2> {
        return {StripVertex(point.left, point.trackColor, region.uMin, region, place),
                StripVertex(point.right, point.trackColor, region.uMax, region, place)};
    };

    if (IsOpenWater(build.trackPoints)) {
        const RowPlace place{run.lastUVoffset, run.lastUVoffset};
        // A copy, so the shared point keeps its own colour. The first colour is still written over
        // it, because IsOpenWater compares only red, green and blue, and alpha may differ.
        TrackPoint last = build.trackPoints.back();
        last.trackColor = first.trackColor;
        // Two rows span the whole chunk and the points between are dropped. `run` does not
        // advance, so the next water chunk goes on from the same place.
        build.builder.StartSharedQuads1(row(first, place));
        build.builder.AddSharedQuads1(row(last, place));
    } else {
        EmitStrip(build, run, water->RowShare(water->WaterTextureLen), &MeshBuilder::StartSharedQuads1,
                  &MeshBuilder::AddSharedQuads1, row);
    }
}

std::shared_ptr<TrackMeshGenerator> TrackMeshGeneratorFactory::GetGenerator(TrackMeshGeneratorType type) {
    switch (type) {
        case TrackMeshGeneratorType::Default:
            return std::make_shared<TrackMeshGeneratorDefault>();
        case TrackMeshGeneratorType::Empty:
            return std::make_shared<TrackMeshGeneratorEmpty>();
        case TrackMeshGeneratorType::Water:
            return std::make_shared<TrackMeshGeneratorWater>();
        default:
            return std::make_shared<TrackMeshGenerator>();
    }
}

}  // namespace lumenar
