#pragma once
#include "core/Vocabulary.h"
#include "road/track/mesh/TextureRun.h"
#include "road/track/model/TrackMaterialType.h"

namespace engine {
class Material;
}

namespace lumenar {

/// One strip of a road's shoulder.
struct RoadShoulderTextureAttribute {
    static void Describe(Type<RoadShoulderTextureAttribute>& type);

    Rect textureRect;
    float textureLen = 32;
    float shoulderWidth = 0;
    float angle = 0;  ///< 0 goes on level, 90 rises, -90 falls
    bool isFlipX = false;
    bool isFlipY = false;
    bool isRoof = false;  ///< drawn with the roof material

    /// From the strip's inner edge to its outer one: x outward, y up.
    Vec2 Span() const;
};

/// One look of the road: its materials and the layout of their atlas. Rectangles are atlas pixels with y counted from
/// the top; a texture length is the stretch of road that one copy covers. Lies on a child of the TrackMaterialFactory.
class TrackMaterial : public Component {
public:
    static constexpr int kDefaultResolution = 8;

    static void Describe(Type<TrackMaterial>& type);

    int WAYPOINT_INTERPOLATION_RESOLUTION = kDefaultResolution;  ///< the wanted distance between rows
    float RIVER_MESH_WIDTH = 2;
    TrackMaterialType type = {};
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Material> otherMaterial;  ///< the floor's, if `isOpenRoadMaterial`
    bool isOpenRoadMaterial = false;
    float TextureWidth = 1024;
    float TextureHeight = 1024;
    Rect FloorTextureRect{0, 32, 512, 64};
    float FloorTextureLen = 32;
    std::vector<RoadShoulderTextureAttribute> leftRoadShoulder;  ///< from the road outward
    std::vector<RoadShoulderTextureAttribute> rightRoadShoulder;
    Rect WallTextureRect{0, 257, 254, 256};
    float WallTextureLen = 128;
    float WallTextureMinHeight = 200;  ///< of a wall that shows the whole rectangle
    Rect CaveTextureRect{0, 160, 512, 64};
    float CaveTextureLen = 32;
    float CaveTextureWall = 0.25f;  ///< each wall's share of the rectangle's width
    Rect HillTextureRect{257, 273, 254, 94};
    float HillTextureLen = 128;
    float HillTextureMinHeight = 200;
    Rect BigCaveTextureRect{0, 160, 512, 64};
    float BigCaveTextureLen = 32;
    float BigCaveTextureWall = 0.25f;
    std::shared_ptr<engine::Material> roofMaterial;

    /// Called every frame by each chunk that has this look.
    virtual void DynamicMaterial() {}

    const std::shared_ptr<engine::Material>& FloorMaterial() const {
        return isOpenRoadMaterial ? otherMaterial : material;
    }
    const std::vector<RoadShoulderTextureAttribute>& Shoulders(bool isLeft) const {
        return isLeft ? leftRoadShoulder : rightRoadShoulder;
    }
    AtlasRegion Region(const Rect& rect) const;
    AtlasRegion FloorRegion() const;
    /// The share of a texture that lies between two rows; a copy always spans whole rows.
    float RowShare(float textureLen) const;
};

/// The look of water floors, whose texture sways.
class TrackMaterialWater : public TrackMaterial {
public:
    static void Describe(Type<TrackMaterialWater>& type);

    float WaterTextureLen = 64;
    float WaterTextureWidth = 64;
    Vec2 WaterSpeed{0.1f, 0.05f};  ///< copies of the texture per real second

    void DynamicMaterial() override;
};

}  // namespace lumenar
