#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class DefenseProtectObj;
class DefenseTowerCtrl;
class MonsterGeneratorManager;

/// A mark among a road piece's scenery: the scene of a defense level is set up here when the hero comes near. The run
/// loads a defense scene only while it loads, for a run that is a defense from its start; a defense met on a level's
/// road is set up here instead, from the scene's template, which the mark reads when it is made.
class DefenseSite : public Component {
public:
    static void Describe(Type<DefenseSite>& type);

    int levelID = 1;  ///< a row of the DefenseLevelConfigManager

private:
    void OnCreated() override;
    void Step() override;
};

/// Directs a defense scene, whose root it lies on: stops the hero there, starts the battle with the ward's call for
/// help, and ends the level with the rescue. While the tower stands, kills earn missiles. Nothing else starts a
/// defense met on the road, or calls the ward's help scene or his rescue after the last wave.
class DefenseBattle : public Component {
public:
    static void Describe(Type<DefenseBattle>& type);

    Ref<DefenseProtectObj> ward;
    Ref<DefenseTowerCtrl> tower;
    Ref<MonsterGeneratorManager> waves;
    int killsPerMissile = 5;
    int leaderID = 0;  ///< the queen of the last wave: no missile falls while she lives

private:
    void OnStarted() override { StartRoutine(Direct()); }

    Routine Direct();
    Routine AwaitHero(float distance);
    void StepBattle();

    int killsAtLastMissile = 0;
};

}  // namespace lumenar
