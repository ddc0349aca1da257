/*
 * Passes damage up from a hit node as "OnHurt", then sends the same amount as "OnBulletHurt" to
 * the non-boss monster it belongs to, or otherwise to its obstacle.
 */
#include "game/monsters/bullets/AreaHurt.h"

#include "game/monsters/control/MonsterControl.h"
#include "game/monsters/control/MonsterObstacleControl.h"

namespace lumenar {

void HurtAnyEnemy(Node& hit, float damage) {
    const Ref<MonsterControl> monster = hit.GetInParents<MonsterControl>();
    const Ref<MonsterObstacleControl> obstacle = hit.GetInParents<MonsterObstacleControl>();
    hit.SendUp("OnHurt", damage);
    if (monster && !monster->isBoss) {
        monster->node->Send("OnBulletHurt", damage);
    } else if (obstacle) {
        obstacle->node->Send("OnBulletHurt", damage);
    }
}

}  // namespace lumenar
