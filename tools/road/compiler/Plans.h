#pragma once
#include "road/compiler/Site.h"
#include "road/data/records/BuildGroupData.h"
#include "road/data/records/ObstacleGroupData.h"

namespace lumenar::roads {

/// Builds the obstacle plan of a `plan` statement. `constants` are the segment's distances.
ObstacleGroupData BuildPlan(Command& command, Site& site, const std::vector<Argument>& constants);

/// Builds the build plan of a `scenery` statement.
BuildGroupData BuildScenery(Command& command, const Site& site, const std::vector<Argument>& constants);

/// Fills a placed trigger from the block of its statement.
void BuildTrigger(Command& command, Site& site, const Placement& placement, ObstacleTriggerInfoData& trigger);

/// Takes `drop=NAME` (a pickup) or `dropProp=NAME` into any record of a monster.
template <class Monster>
void TakeDrop(Command& command, const Pool& pool, Monster& monster) {
    const auto take = [&](std::string_view key, PoolList list, int dropType) {
        const std::optional<Value> name = command.Take(key);
        if (!name) return;
        monster.dropType = dropType;
        monster.dropItemId = pool.Id(list, *name);
        monster.dropItemNum = 1;
    };
    take("drop", PoolList::Pickups, 1);
    take("dropProp", PoolList::Props, 2);
}

/// For a monster whose statement does not say.
inline constexpr float kDefaultHealth = 100;
inline constexpr int kDefaultAttack = 1;
inline constexpr float kDefaultAttackDistance = 30;

}  // namespace lumenar::roads
