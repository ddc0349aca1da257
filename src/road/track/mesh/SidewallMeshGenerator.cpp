/*
 * Builds what flanks or covers the road, namely hanging walls, a tunnel or slopes. Each kind hands
 * EmitStrip a function that turns a track point into a row, along with the MeshBuilder methods
 * that open and continue a strip of that width. The texture run is static, shared by all
 * generators of a kind, so chunks must be built one at a time in road order for the texture to
 * continue. The start hook resets it when the kind changes. Offset has to be called beforehand,
 * since the rows are placed from the shoulder offsets.
 */
#include "road/track/mesh/SidewallMeshGenerator.h"

#include "road/data/DataSerializer.h"
#include "road/track/scene/TrackMaterial.h"

namespace lumenar {

void SidewallMeshGeneratorWall::Serialize(DataSerializer& serializer) {
    serializer.Serialize("sideWallHeight", sideWallHeight);
}

bool SidewallMeshGeneratorWall::IsLevelWith(const SidewallMeshGenerator& other) const {
    const auto* wall = dynamic_cast<const SidewallMeshGeneratorWall*>(&other);
    return wall && wall->sideWallHeight == sideWallHeight;
}

void SidewallMeshGeneratorWall::OnStartGeneratorType(const SidewallMeshGenerator* last, const LayerBuild& build) {
    if (!IsSameKind(last)) run.Reset();
    // Follows the reset, because the cap takes its texture column from `run`. A chunk with no
    // `last` gets no cap here.
    if (last && !IsLevelWith(*last)) AddCap(build, MeshBuilder::TriangleOrder::Clockwise);
}

void SidewallMeshGeneratorWall::OnEndGeneratorType(const SidewallMeshGenerator& next, const LayerBuild& build) {
    // The opposite order turns the cap the other way. AddCap uses the first of the given points,
    // so this build must begin where the wall ends.
    if (!IsLevelWith(next)) AddCap(build, MeshBuilder::TriangleOrder::Counterclockwise);
}

/// A low wall shows only the top of its rectangle.
AtlasRegion SidewallMeshGeneratorWall::ShownRegion(const TrackMaterial& material) const {
    AtlasRegion region = material.Region(material.WallTextureRect);
    if (material.WallTextureMinHeight > sideWallHeight) {
        // For a minimum of 100 and a wall of 50 the bottom moves to half of the rectangle's
        // height.
        region.vBottom = region.V(sideWallHeight / material.WallTextureMinHeight);
    }
    return region;
}

void SidewallMeshGeneratorWall::AddCap(const LayerBuild& build, MeshBuilder::TriangleOrder order) const {
    const TrackPoint& point = build.trackPoints.front();
    const AtlasRegion region = ShownRegion(build.trackMaterial);
    const float u = region.U(run.lastUVoffset);
    const auto top = [&](Vec3 corner) { return RowVertex{corner, point.sidewallColor, {u, region.vTop}}; };
    const auto foot = [&](Vec3 corner) {
        return RowVertex{corner - point.normal * sideWallHeight, point.sidewallColor, {u, region.vBottom}};
    };
    const auto hang = [&](Vec3 from, Vec3 to) {
        build.builder.AddQuadNCT({top(from), top(to), foot(to), foot(from)}, order);
    };

    const Vec3 leftCorner = point.MovedLeft(point.leftSegment, offset_left);
    const Vec3 rightCorner = point.MovedRight(point.rightSegment, offset_right);
    // Three separate quads close the profile, split at the inner segments as the floor is. All go
    // from left to right, so one order suits them.
    hang(point.MovedLeft(point.left, offset_left), leftCorner);
    hang(rightCorner, point.MovedRight(point.right, offset_right));
    hang(leftCorner, rightCorner);
}

void SidewallMeshGeneratorWall::GenerateMesh(const LayerBuild& build) {
    const TrackMaterial& material = build.trackMaterial;
    const AtlasRegion region = ShownRegion(material);
    const Vec3 drop = Vec3::Down() * sideWallHeight;
    const auto row = [&](const TrackPoint& point, RowPlace place) -> VertexRow<4> {
        const Vec3 left = point.MovedLeft(point.left, offset_left);
        const Vec3 right = point.MovedRight(point.right, offset_right);
        const Vec2 top{region.U(place.run), region.vTop};
        const Vec2 foot{top.x, region.vBottom};
        const Color32 color = point.sidewallColor;
        // Left foot, left top, right top, right foot: AddSidewallWall joins columns 0 and 1, and 2
        // and 3.
        return {{{left + drop, color, foot}, {left, color, top}, {right, color, top}, {right + drop, color, foot}}};
    };
    EmitStrip(build, run, material.RowShare(material.WallTextureLen), &MeshBuilder::StartSidewallWall,
              &MeshBuilder::AddSidewallWall, row);
}

void SidewallMeshGeneratorCave::Serialize(DataSerializer& serializer) {
    serializer.Serialize("roofWidthPercent", roofWidthPercent);
    serializer.Serialize("roofHeight", roofHeight);
    serializer.Serialize("isTopCenter", isTopCenter);
}

void SidewallMeshGeneratorCave::OnStartGeneratorType(const SidewallMeshGenerator* last, const LayerBuild&) {
    if (!IsSameKind(last)) run.Reset();
}

void SidewallMeshGeneratorCave::GenerateMesh(const LayerBuild& build) {
    const TrackMaterial& material = build.trackMaterial;
    const AtlasRegion region = material.Region(material.CaveTextureRect);
    // Half the difference brings the ridge midway between the feet: with shoulders 2 wide on the
    // left and 6 on the right it moves 2 to the right.
    const Vec2 ridgeShift = isTopCenter ? Vec2::Zero() : (offset_right - offset_left) / 2;
    const auto row = [&](const TrackPoint& point, RowPlace place) {
        // A road 10 wide with a roof of 0.8 gives -1, so each wall leans in by 1 and the eaves
        // stand 8 apart, shoulders aside.
        const Vec2 toEave{-point.width() * (1 - roofWidthPercent) * 0.5f, point.height};
        const Vec2 toRidge = Vec2{0, point.height + roofHeight} + ridgeShift;
        const std::array corners{
            point.MovedRight(point.right, offset_right), point.MovedRight(point.right, offset_right + toEave),
            point.MovedRight(point.position(), toRidge), point.MovedLeft(point.left, offset_left + toEave),
            point.MovedLeft(point.left, offset_left)};
        return ArchRow(corners, point.sidewallColor, region, material.CaveTextureWall, place);
    };
    EmitStrip(build, run, material.RowShare(material.CaveTextureLen), &MeshBuilder::StartSharedQuads4,
              &MeshBuilder::AddSharedQuads4, row);
}

void SidewallMeshGeneratorHill::Serialize(DataSerializer& serializer) {
    serializer.Serialize("sideWallLength", sidewallLength);
    serializer.Serialize("sideWallAngle", sidewallAngle);
}

void SidewallMeshGeneratorHill::OnStartGeneratorType(const SidewallMeshGenerator* last, const LayerBuild&) {
    if (!IsSameKind(last)) run.Reset();
    const auto* hill = dynamic_cast<const SidewallMeshGeneratorHill*>(last);
    // Without a hill before it the length starts at its own value, and `growth` comes out as 0.
    sidewallLengthFrom = hill ? hill->sidewallLength : sidewallLength;
}

void SidewallMeshGeneratorHill::GenerateMesh(const LayerBuild& build) {
    const TrackMaterial& material = build.trackMaterial;
    const AtlasRegion region = material.Region(material.HillTextureRect);
    const float angle = sidewallAngle * engine::kDegToRad;
    const Vec2 slope{std::cos(angle), std::sin(angle)};
    // From 100 to 200 over five points, each row is 25 longer. At least two points are needed for
    // the division.
    const float growth = (sidewallLength - sidewallLengthFrom) / static_cast<float>(build.trackPoints.size() - 1);

    float length = sidewallLengthFrom;
    const auto row = [&](const TrackPoint& point, RowPlace place) {
        // Each call uses the present length and lengthens the next, so this function must be
        // called once per point, in order.
        const Vec2 toCrest = slope * std::exchange(length, length + growth);
        const auto vertex = [&](Vec3 position, float u) {
            return StripVertex(position, point.sidewallColor, u, region, place);
        };
        // The feet are columns 1 and 2, the ones that AddSidewallHill marks as seams with the
        // floor.
        VertexRow<4> vertices{vertex(point.MovedLeft(point.left, offset_left + toCrest), region.uMax),
                              vertex(point.MovedLeft(point.left, offset_left), region.uMin),
                              vertex(point.MovedRight(point.right, offset_right), region.uMin),
                              vertex(point.MovedRight(point.right, offset_right + toCrest), region.uMax)};
        // In the second channel the two slopes lie side by side.
        vertices[0].uv2.x = vertices[2].uv2.x = region.uMax * 0.5f;
        return vertices;
    };
    EmitStrip(build, run, material.RowShare(material.HillTextureLen), &MeshBuilder::StartSidewallHill,
              &MeshBuilder::AddSidewallHill, row);
}

std::shared_ptr<SidewallMeshGenerator> SidewallMeshGeneratorFactory::GetGenerator(SidewallMeshGeneratorType type) {
    switch (type) {
        case SidewallMeshGeneratorType::Wall:
            return std::make_shared<SidewallMeshGeneratorWall>();
        case SidewallMeshGeneratorType::Cave:
            return std::make_shared<SidewallMeshGeneratorCave>();
        case SidewallMeshGeneratorType::Empty:
            return std::make_shared<SidewallMeshGeneratorEmpty>();
        case SidewallMeshGeneratorType::Hill:
            return std::make_shared<SidewallMeshGeneratorHill>();
        default:
            // None and unknown values get the base class rather than null, so callers need no
            // check.
            return std::make_shared<SidewallMeshGenerator>();
    }
}

}  // namespace lumenar
