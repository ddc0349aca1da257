/*
 * Turns the numbers of a road look into texture coordinates, steps per row and shoulder offsets.
 * Region, FloorRegion, RowShare and Span only read the fields, while the water look's
 * DynamicMaterial writes to the material itself, so the sway shows on whatever is drawn with it.
 */
#include "road/track/scene/TrackMaterial.h"

#include "engine/render/Material.h"

namespace lumenar {
namespace {

const Register<TrackMaterial, TrackMaterialWater> kRegistered;

}  // namespace

void RoadShoulderTextureAttribute::Describe(Type<RoadShoulderTextureAttribute>& type) {
    using Self = RoadShoulderTextureAttribute;
    type.Field("textureRect", &Self::textureRect)
        .Field("textureLen", &Self::textureLen)
        .Field("shoulderWidth", &Self::shoulderWidth)
        .Field("angle", &Self::angle)
        .Field("isFlipX", &Self::isFlipX)
        .Field("isFlipY", &Self::isFlipY)
        .Field("isRoof", &Self::isRoof);
}

// The angle is measured from level, whichever side the strip is on: a width of 4 at 30 degrees
// gives about (3.46, 2), and at -90 about (0, -4).
Vec2 RoadShoulderTextureAttribute::Span() const {
    const float radians = angle * engine::kDegToRad;
    return Vec2{std::cos(radians), std::sin(radians)} * shoulderWidth;
}

void TrackMaterial::Describe(Type<TrackMaterial>& type) {
    type.Field("WAYPOINT_INTERPOLATION_RESOLUTION", &TrackMaterial::WAYPOINT_INTERPOLATION_RESOLUTION)
        .Field("RIVER_MESH_WIDTH", &TrackMaterial::RIVER_MESH_WIDTH)
        .Field("type", &TrackMaterial::type)
        .Field("material", &TrackMaterial::material)
        .Field("otherMaterial", &TrackMaterial::otherMaterial)
        .Field("isOpenRoadMaterial", &TrackMaterial::isOpenRoadMaterial)
        .Field("TextureWidth", &TrackMaterial::TextureWidth)
        .Field("TextureHeight", &TrackMaterial::TextureHeight)
        .Field("FloorTextureRect", &TrackMaterial::FloorTextureRect)
        .Field("FloorTextureLen", &TrackMaterial::FloorTextureLen)
        .Field("leftRoadShoulder", &TrackMaterial::leftRoadShoulder)
        .Field("rightRoadShoulder", &TrackMaterial::rightRoadShoulder)
        .Field("WallTextureRect", &TrackMaterial::WallTextureRect)
        .Field("WallTextureLen", &TrackMaterial::WallTextureLen)
        .Field("WallTextureMinHeight", &TrackMaterial::WallTextureMinHeight)
        .Field("CaveTextureRect", &TrackMaterial::CaveTextureRect)
        .Field("CaveTextureLen", &TrackMaterial::CaveTextureLen)
        .Field("CaveTextureWall", &TrackMaterial::CaveTextureWall)
        .Field("HillTextureRect", &TrackMaterial::HillTextureRect)
        .Field("HillTextureLen", &TrackMaterial::HillTextureLen)
        .Field("HillTextureMinHeight", &TrackMaterial::HillTextureMinHeight)
        .Field("BigCaveTextureRect", &TrackMaterial::BigCaveTextureRect)
        .Field("BigCaveTextureLen", &TrackMaterial::BigCaveTextureLen)
        .Field("BigCaveTextureWall", &TrackMaterial::BigCaveTextureWall)
        .Field("roofMaterial", &TrackMaterial::roofMaterial);
}

// Texture v runs up from the bottom while rectangles count down from the top, hence the 1 minus.
// The far edges stop one pixel short: in an atlas of 1024 by 1024, {0, 257, 254, 256} gives u from
// 0 to 253/1024 and v from 767/1024 down to 0.5.
AtlasRegion TrackMaterial::Region(const Rect& rect) const {
    return {.uMin = rect.x / TextureWidth,
            .uMax = (rect.XMax() - 1) / TextureWidth,
            .vTop = 1 - rect.y / TextureHeight,
            .vBottom = 1 - (rect.YMax() - 1) / TextureHeight};
}

AtlasRegion TrackMaterial::FloorRegion() const {
    AtlasRegion region = Region(FloorTextureRect);
    if (isOpenRoadMaterial) {
        // An open road's rectangle gives its far corner in place of a size.
        region.uMax = FloorTextureRect.width / TextureWidth;
        // No pixel is taken off here: {0, 32, 512, 64} ends at u 0.5 and v 0.9375, where Region
        // gives 511/1024 and 929/1024.
        region.vBottom = 1 - FloorTextureRect.height / TextureHeight;
    }
    return region;
}

// The row count is rounded up, so a copy may stretch: at a spacing of 8, a length of 32 gives 4
// rows and 0.25, while 36 gives 5 rows and 0.2, covering about 40.
float TrackMaterial::RowShare(float textureLen) const {
    const int rows = engine::CeilToInt(textureLen / static_cast<float>(WAYPOINT_INTERPOLATION_RESOLUTION));
    // A length of 0 would give a copy no rows and an endless step along the road.
    return 1 / static_cast<float>(std::max(rows, 1));
}

void TrackMaterialWater::Describe(Type<TrackMaterialWater>& type) {
    type.Field("WaterTextureLen", &TrackMaterialWater::WaterTextureLen)
        .Field("WaterTextureWidth", &TrackMaterialWater::WaterTextureWidth)
        .Field("WaterSpeed", &TrackMaterialWater::WaterSpeed);
}

void TrackMaterialWater::DynamicMaterial() {
    // A water look set up without a material has nothing to sway.
    if (!material) return;
    // The offset follows the clock, not a running sum, so several chunks calling this in one frame
    // do not speed it up. PingPong folds it between 0 and 1: at the default speed x reaches 1
    // after 10 seconds and is back at 0 after 20.
    const Vec2 drift = WaterSpeed * Time::RealNow();
    material->SetVector("_WaveOffset", {engine::PingPong(drift.x, 1), engine::PingPong(drift.y, 1), 0, 0});
}

}  // namespace lumenar
