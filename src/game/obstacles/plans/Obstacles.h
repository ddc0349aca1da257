#pragma once
#include "road/track/model/SegmentSequence.h"

namespace lumenar {

class BuildGroup;
class Ground;
class ObstacleGroup;

/// Holds a road piece's obstacle plans and building plans, shows the pair that the streamer names, and returns all of
/// it, and the piece, to the pools.
class Obstacles : public Component {
public:
    static void Describe(Type<Obstacles>& type);

    int ID = 0;  ///< the chosen plan, from 0; none below that
    std::vector<Ref<Node>> obstacle;
    Ref<ObstacleGroup> obstacleGroup;
    bool isShowObstacles = true;  ///< when cleared, the plan starts again as the hero nears the piece
    Ref<Ground> ground;
    Ref<Node> playerTrans;  ///< whom the per-frame test waits for: the hero, when the piece is made
    int buildId = 0;  ///< from 0
    std::vector<Ref<Node>> build;
    BuildLoadType buildLoadType = {};
    Ref<BuildGroup> buildGroup;
    bool isInDisable = false;

    /// Both count from 1. They appear in the next frame.
    void SetObstacleID(int obstacleId, int buildNumber, BuildLoadType loadType);
    /// Shows plan `number`, from 1, beside the chosen one. It is put back with the piece.
    void ShowPlan(int number);
    void StopObstacleCheckShow();
    void OnDisableObstacle();
    void OnPutbackObstaclesObstacleOver();
    std::string GetObstacleName() const;

    // For the editing tools.
    void HideObstacles();
    void RenameObstacle();
    void InitObstacleGroups();

private:
    void OnCreated() override;
    void Step() override;

    Routine SetActive();
    void ShowBuild();

    std::vector<Ref<ObstacleGroup>> extraGroups;
};

}  // namespace lumenar
