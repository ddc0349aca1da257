#include "drive/RunWatch.h"

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "drive/Session.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/flow/Master.h"

namespace lumenar::drive {

void WatchRun(Session& session) {
    const Ref<PlayerControl> hero = Master::IsHeroMoving() ? PlayerControl::Instance() : nullptr;
    session.isInRun = static_cast<bool>(hero);
    if (!hero) return;

    const Vec3 place = hero->node->Position();
    for (float value : {place.x, place.y, place.z, DynamicData::RunDistance(), DynamicData::RunScore()})
        session.Digest(value);
    for (G_DataType cell :
         {G_DataType::Coin_Collection, G_DataType::Kill_NPC, G_DataType::Collect_Item, G_DataType::Health}) {
        session.Digest(static_cast<float>(GameDataManager::getVali(cell)));
    }
}

}  // namespace lumenar::drive
