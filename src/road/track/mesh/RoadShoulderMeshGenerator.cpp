/*
 * Draws the strips that run along both edges of the road, one per shoulder entry of the material.
 * GenerateStrips walks the left side and then the right, stores the side, offset, index and hiding
 * of the current strip in members, and has GenerateMesh read them back. The members describe one
 * strip at a time, so SetRoadShoulderAttribute must precede each GenerateMesh, and one generator
 * cannot build two strips at once.
 */
#include "road/track/mesh/RoadShoulderMeshGenerator.h"

#include "road/data/DataSerializer.h"
#include "road/track/scene/TrackMaterial.h"

namespace lumenar {
namespace {

/// The numbers, from 1, that `hideIds` lists for one side.
std::vector<int> HiddenStrips(std::string_view hideIds, bool isLeft) {
    const std::vector<std::string> sides = engine::Split(hideIds, ';');
    const std::size_t side = isLeft ? 0 : 1;
    std::vector<int> hidden;
    // Text without a semicolon, such as "2", speaks for the left side only, and the right side
    // hides nothing.
    if (side >= sides.size()) return hidden;
    for (const std::string& item : engine::Words(sides[side], ",")) {
        if (const std::optional<int> number = engine::ParseInt(item)) {
            hidden.push_back(*number);
        } else {
            engine::Log::Error(fmt::format("Skipped '{}' in hideIds '{}': it is not a number", item, hideIds));
        }
    }
    return hidden;
}

}  // namespace

void RoadShoulderMeshGeneratorDefult::Serialize(DataSerializer& serializer) {
    serializer.Serialize("hideIds", hideIds);
}

ShoulderOffsets RoadShoulderMeshGeneratorDefult::GenerateStrips(const BuilderOfStrip& builderOf,
                                                                std::span<const TrackPoint> trackPoints,
                                                                const TrackMaterial& material, const TrackChunk& chunk,
                                                                const TrackChunk* lastChunk) {
    int strip = 0;
    const auto generateSide = [&](bool isLeft) {
        const std::vector<int> hidden = HiddenStrips(hideIds, isLeft);
        Vec2 reach;
        int index = 0;
        for (const RoadShoulderTextureAttribute& entry : material.Shoulders(isLeft)) {
            SetRoadShoulderAttribute(isLeft, reach, index, std::ranges::count(hidden, index + 1) > 0);
            // A hidden strip still takes a number and a builder and still widens `reach`, so the
            // strips after it keep their place and a gap stays where it would be.
            GenerateMesh({builderOf(strip++, entry), trackPoints, material, chunk}, lastChunk);
            reach += entry.Span();
            ++index;
        }
        return reach;
    };
    // Members in braces are evaluated in order, so the left side takes the lower numbers: with two
    // left entries and one right they are 0, 1 and 2.
    return {.left = generateSide(true), .right = generateSide(false)};
}

void RoadShoulderMeshGeneratorDefult::SetRoadShoulderAttribute(bool isLeft, Vec2 innerOffset, int index, bool hide) {
    isLeftShoulder = isLeft;
    offset = innerOffset;
    textureIndex = index;
    needHide = hide;
}

void RoadShoulderMeshGeneratorDefult::GenerateMesh(const LayerBuild& build) {
    if (needHide) return;
    const RoadShoulderTextureAttribute& entry = build.trackMaterial.Shoulders(isLeftShoulder).at(textureIndex);
    AtlasRegion region = build.trackMaterial.Region(entry.textureRect);
    if (entry.isFlipX) std::swap(region.uMin, region.uMax);
    if (entry.isFlipY) std::swap(region.vTop, region.vBottom);

    const Vec2 outerOffset = offset + entry.Span();
    const auto row = [&](const TrackPoint& point, RowPlace place) -> VertexRow<2> {
        // The vertex nearer the left comes first on both sides, the outer one on the left and the
        // inner one on the right, so that the triangles wind the same way.
        const Vec3 first =
            isLeftShoulder ? point.MovedLeft(point.left, outerOffset) : point.MovedRight(point.right, offset);
        const Vec3 second =
            isLeftShoulder ? point.MovedLeft(point.left, offset) : point.MovedRight(point.right, outerOffset);
        return {StripVertex(first, point.trackColor, region.uMin, region, place),
                StripVertex(second, point.trackColor, region.uMax, region, place)};
    };

    const std::span<const TrackPoint> points = build.trackPoints;
    const float step = build.trackMaterial.RowShare(entry.textureLen);
    // Needs at least two points; five of them give 0.25.
    const float chunkStep = 1 / static_cast<float>(points.size() - 1);
    RowPlace place;
    build.builder.StartSharedQuads1(row(points.front(), place));
    for (std::size_t i = 1; i < points.size(); ++i) {
        // An atlas rectangle cannot wrap, so each copy of the texture begins on a second row at the same point.
        if (place.run >= 1) {
            place.run = 0;
            build.builder.AddSharedQuads1(row(points[i - 1], place));
        }
        // With a step of 0.5 the rows run 0, 0.5, 1, then 0 again at the same point, 0.5, 1.
        // StepTowardsEnd returns exactly 1 near the end, which the test above relies on.
        place = {StepTowardsEnd(place.run, step), StepTowardsEnd(place.chunk, chunkStep)};
        build.builder.AddSharedQuads1(row(points[i], place));
    }
}

std::shared_ptr<RoadShoulderMeshGenerator> RoadShoulderMeshGeneratorFactory::GetGenerator(
    RoadShoulderMeshGeneratorType type) {
    if (type == RoadShoulderMeshGeneratorType::Default) return std::make_shared<RoadShoulderMeshGeneratorDefult>();
    return std::make_shared<RoadShoulderMeshGenerator>();
}

}  // namespace lumenar
