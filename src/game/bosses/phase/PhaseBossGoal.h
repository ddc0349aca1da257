#pragma once
#include "core/Vocabulary.h"

namespace lumenar {

class BossCtrl;
class BossHPBar;

/// Makes the phase boss beside it a level's goal: warns of it, shows the robot's health, and ends the level at its fall.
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
