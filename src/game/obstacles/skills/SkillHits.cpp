/*
 * Finds the monster above a body part that was hit and lets it react according to its kind.
 */
#include "game/obstacles/skills/SkillHits.h"

#include "game/bosses/petboss/PetBossCtrl.h"

namespace lumenar {

void HitMonsterBySkill(Node& part) {
    if (part.Layer() != Layers::Index("Monster")) return;

    const Ref<MonsterControl> monster = part.GetInParents<MonsterControl>();
    if (!monster) {
        // Without a `MonsterControl` the message goes up the tree, for whichever component answers
        // to it.
        part.SendUp("OnSkillKilled");
    } else if (const auto petBoss = monster.As<PetBossCtrl>()) {
        petBoss->OnSkillHurt();
    } else if (monster->isBoss) {
        monster->OnSkillHit();
    } else {
        monster->OnSkillKilled();
    }
}

}  // namespace lumenar
