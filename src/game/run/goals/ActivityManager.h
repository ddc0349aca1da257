#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

enum class GameModel;

enum class ActivityType { 争霸赛, 玩具赛, 话费赛 };

/// The activity run: a race that is won the moment the score passes the rival's. In any other run it disables itself.
class ActivityManager : public Component {
public:
    static Ref<ActivityManager> Instance() { return SceneSingleton<ActivityManager>(); }

    ActivityType activityType = ActivityType::争霸赛;
    GameModel gameModel{};

    void Initialize();
    bool IsGameMode(GameModel mode) const { return gameModel == mode; }
    void PlayerCatchNPC(int /*npcID*/) { OnLevelComplete(); }
    void OnLevelComplete() { StartRoutine(PlayFinish()); }

private:
    void Step() override;
    Routine PlayFinish();
};

}  // namespace lumenar
