#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class BossCtrl;
class BossHPBar;

/// Makes the phase boss beside it a level's goal: shows the robot's health, and ends the level at its fall. The boss
/// itself only counts a kill and hands the road back, and a boss goal counts the other cell; no trigger can wait for
/// the robot, whose fight repeats the road's last piece, so this is where the level ends. Its road warns of it.
class PhaseBossGoal : public Component {
public:
    static void Describe(Type<PhaseBossGoal>& type);

    Ref<Node> casing;  ///< shed when the robot comes out
    Ref<BossHPBar> bar;
    Ref<Template> wreckEffect;

private:
    void OnStarted() override { StartRoutine(Follow(Get<BossCtrl>())); }

    Routine Follow(Ref<BossCtrl> boss);
    void ShowHealth(int health, int fullHealth);
};

}  // namespace lumenar
