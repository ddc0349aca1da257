/*
 * Spawns a clearing item at the hero's position, strips the showroom's mover from it and starts
 * it; without a hero nothing happens.
 */
#include "game/hero/skills/ClearingRunner.h"

#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/obstacles/skills/CleanObstacleItem.h"
#include "ui/collection/showroom/ShowSkillMoveCtr.h"

namespace lumenar {

void LaunchClearingRunner(Ref<Template> runner, int index, float duration) {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (!hero) return;
    // The model may be turned apart from the hero's node, so its facing sets the direction when
    // there is a model.
    const Ref<Node> facing = hero->playerModelCtrl ? hero->playerModelCtrl->node : hero->node;
    const Ref<Node> copy = Instantiate(runner, hero->node->Position(), facing->Rotation());
    // The showroom flies the same templates by a component of its own.
    if (const auto mover = copy->Get<ShowSkillMoveCtr>()) mover->DestroyComponentNow();
    if (const auto item = copy->Get<CleanObstacleItem>()) item->Init(index, duration);
}

}  // namespace lumenar
