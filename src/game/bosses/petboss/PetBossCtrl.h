#pragma once
#include "game/monsters/control/MonsterControl.h"

namespace lumenar {

/// The boss that runs ahead of the hero and is hurt by his charge, by balls and by skills.
class PetBossCtrl : public MonsterControl {
public:
    /// None unless a pet boss has been created.
    static Ref<PetBossCtrl> Instance() { return instance; }

    bool isPlaySlow = false;  ///< the slow motion of the killing blow has begun

    /// Called by the plan in place of the monster's own start.
    void Init();
    void OnSkillHurt();
    /// Begins the slow death if a blow of that size will be the last.
    void TestPetDied(float damage);
    void DoCameraChange();

private:
    static inline Ref<PetBossCtrl> instance;
};

}  // namespace lumenar
