#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

struct ObstacleTriggerInfo;

/// A fork in the road: stops the hero, offers the ways, and walks him onto the chosen branch.
class RoadChooser : public Component {
public:
    static void Describe(Type<RoadChooser>& type);

    Ref<Node> LeftRoadStartTrans;
    Ref<Node> RightRoadStartTrans;
    bool useCurRoad = false;
    bool useLeftRoad = true;
    bool useRightRoad = true;
    Ref<Node> curRoadEndTrans;
    bool enable = false;  ///< the buttons are offered
    int roadid = 0;       ///< 0 left, 1 right

    void DeSerialize(const ObstacleTriggerInfo& info);
    void StartUpdate();

private:
    void DrawImmediate() override;

    void GoStraight();
    void TakeBranch(bool isLeft);
    Routine MovePlayer(bool isLeft);
};

}  // namespace lumenar
