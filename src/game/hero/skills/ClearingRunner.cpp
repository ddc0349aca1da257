#include "game/hero/skills/ClearingRunner.h"

#include "game/hero/control/PlayerControl.h"
#include "game/hero/models/PlayerModelController.h"
#include "game/obstacles/skills/CleanObstacleItem.h"

namespace lumenar {
namespace {

/// The showroom flies the same templates by a component of its own, which the run knows only by name.
void RemoveShowroomMover(const Node& runner) {
    for (const Ref<Component>& component : runner.GetAll<Component>()) {
        if (component->GetType().name == "ShowSkillMoveCtr") component->DestroyComponentNow();
    }
}

}  // namespace

void LaunchClearingRunner(Ref<Template> runner, int index, float duration) {
    const Ref<PlayerControl> hero = PlayerControl::Instance();
    if (!hero) return;
    const Ref<Node> facing = hero->playerModelCtrl ? hero->playerModelCtrl->node : hero->node;
    const Ref<Node> copy = Instantiate(runner, hero->node->Position(), facing->Rotation());
    RemoveShowroomMover(*copy);
    if (const auto item = copy->Get<CleanObstacleItem>()) item->Init(index, duration);
}

}  // namespace lumenar
