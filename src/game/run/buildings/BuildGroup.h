#pragma once
#include "game/run/buildings/BuildInfo.h"
#include "road/track/baking/RoadBakingData.h"
#include "road/track/model/SegmentSequence.h"

namespace lumenar {

class DataSerializableProxyBehavior;
class DeadTrigger;
class RoadChangeTrigger;
class RoadSplineTrigger;
struct BuildGroupData;

/// One building plan of a road piece: its scenery, which comes from the pool, and its dead zones, boxes and guides.
/// The scenery shows all at once through ShowBuild, or else one by one as the hero comes near.
class BuildGroup : public Component {
public:
    static void Describe(Type<BuildGroup>& type);
    static Ref<Node> GetGameObjectInList(const std::vector<Ref<Node>>& list, std::string_view name);

    std::vector<BuildInfo> buildList;
    std::vector<Ref<Node>> builds;  ///< what is shown for each record
    std::vector<Ref<DeadTrigger>> deadZone;
    std::vector<Ref<Node>> boxCollider;
    std::vector<Ref<RoadChangeTrigger>> roadChange;
    std::vector<Ref<RoadSplineTrigger>> roadSpline;
    std::optional<RoadBakingData> roadBakingData;
    BuildLoadType buildLoadType = {};
    std::vector<Ref<Node>> combines;  ///< the parents of builds that are merged into one mesh
    float ShowDistance = 300;

    void CreateBuildGroup(const BuildGroupData& data);
    /// Begins a use of the plan, which DestroyBuild ends.
    void Init(BuildLoadType loadType);
    bool IsBuildLoadStatic() const;
    /// Null for none.
    void SetRoadBakingData(const RoadBakingData* data);
    void ShowBuild();
    void DestroyBuild();

    // For the editing tools.
    /// Packs the buildings placed below the plan into its record, and removes them.
    void SerializeBuilds();
    /// Shows a packed plan's buildings again.
    void DeserializeBulids();
    void TransBuildGroupData(Ref<DataSerializableProxyBehavior> target);
    void TransBuildGroup();
    /// Whether a child is a building, and none of the special colliders.
    bool CheckBuild(Ref<Node> object);
    bool CheckBuilds();
    /// Whether it holds nothing but dead zones.
    bool CheckBuildGroup() const;
    void CreateDeadZone();
    void CreateCollision();
    void CreateRoadChangeTrigger();
    void CreateRoadSplineTrigger();

private:
    static void Erect(Node& build, const BuildInfo& info, Ref<Node> parent);

    void Step() override;

    Ref<Node> MergeParent(const std::string& buildName);
    bool IsGuidePoint(Ref<Node> child) const;
    void ApplyFloorLight(Ref<Node> piece) const;
    Routine CombineMaterial();
};

}  // namespace lumenar
