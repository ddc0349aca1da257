#pragma once
#include <array>

#include "game/hero/movement/TrackInfo.h"

namespace lumenar {

class NPCControl;

/// A rival's eyes: looks down the three lanes, dodges obstacles in its own and steers towards props. It decides once
/// for each thing it sees.
class NPCRoadChecker : public Component {
public:
    static void Describe(Type<NPCRoadChecker>& type);

    Ref<NPCControl> npcCtrl;
    float AIWatchDistance = 0.7f;  ///< seconds of running
    int AIHideObsProbably = 80;    ///< per cent
    bool autoFindProp = true;
    int AIFindPropProbably = 80;
    bool showRayLine = false;  ///< in an editor's view

    void Init();
    void checkRoadObstacle();
    void handleControl(SwipeDir dir);
    /// One lane towards the sought prop.
    void getNextPath();
    bool isPassThisObs() const;
    bool isFindThisProp() const;

private:
    Ref<ObstacleComponent> LookDownLane(int lane) const;

    std::array<CheckObstacleInfo, 3> roadObsInfo;
    int targetPath = 0;
    float busyUntil = 0;  ///< game time
};

/// A simpler pair of eyes: one ray straight ahead.
class NPCTrigger : public Component {
public:
    static void Describe(Type<NPCTrigger>& type);

    Ref<NPCControl> npcControl;
    float curSpeed = 20;
    float hideObsPerFrame = 1;  ///< the seconds at `curSpeed` that it looks ahead

    void OnRaycastObject(const ObstacleComponent& obsComp);

private:
    void Step() override;

    float busyUntil = 0;
};

}  // namespace lumenar
