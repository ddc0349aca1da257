#pragma once
#include "game/obstacles/pickups/SpawnSpline.h"

namespace lumenar {

/// The authoring tool that lays the coins of its node's pickup group along a curve. The run never uses it.
class SpawnCreater : public Component, public EditorGuides {
public:
    static void Describe(Type<SpawnCreater>& type);

    Ref<Template> goldPrefab;
    SpawnSplineController splineController;
    std::shared_ptr<SpawnSplineInterpolator> splineInterpolator = std::make_shared<SpawnSplineInterpolator>();
    std::vector<Ref<Node>> splinePoints;  ///< while they are shown
    std::vector<Ref<Node>> golds;
    int goldNum = 10;
    bool isHideSpline = false;
    std::vector<Vec3> splinePointsPos;
    bool isCreatedGold = false;
    int normalGoldCount = 0;  ///< low quality makes half of it

    /// Takes the curve and the count from the pickup group.
    void CreateSpawnCreater();
    void SetupSplineController(std::vector<Ref<Node>> trans);
    /// Makes a node for each of `splinePointsPos`.
    void ShowSpineController();
    /// Stores the nodes' positions, here and in the pickup group, and removes them.
    void HideSplineController();
    void ClearSplineController();
    /// False when there is no such pickup or `goldNum` is not positive.
    bool CreateSpawn();
    const std::vector<Ref<Node>>& GetSplinePoints() const { return splinePoints; }
    /// The children "Gold1" and on, one entry for each child.
    std::vector<Ref<Node>> GetGolds() const;
    void ClearSpawns();
    void Clear();
    void DrawEditorGuides(EditorView& view) override;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnCreated() override { normalGoldCount = goldNum; }
    /// Along the curve when it has at least `leastPoints` points, else all at the node.
    std::vector<Pose> CoinPoses(std::size_t leastPoints);
};

}  // namespace lumenar
