/*
 * Watches the run from outside, once before each frame. WatchRun first lets LateCopies compare the
 * spawn pool's counters with those of the frame before, then sets the session's isInRun and, while
 * the hero moves, mixes his position and the run's values into the checksum. The late copies reach
 * the report as the note `created_late`.
 */
#include "drive/RunWatch.h"

#include "core/blackboard/DynamicData.h"
#include "core/blackboard/GameDataManager.h"
#include "drive/Session.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/flow/Master.h"
#include "game/run/pool/SpawnManager.h"

namespace lumenar::drive {
namespace {

/// Counts what the pool creates after the first frame of a run, which is what a complete preloading list leaves
/// nothing to: from the frame after the hero first runs until the scene and its pool are gone.
class LateCopies {
public:
    void Watch(Session& session) {
        if (!pool && !Master::IsHeroMoving()) return;
        const Ref<SpawnManager> current = SpawnManager::Instance();
        if (current != pool) {
            pool = current;
            frames = 0;
            Report(session);
        }
        if (!pool) return;
        // The first two calls only take a baseline. Copies made in the frame after the first call
        // are absorbed by the second, and the third call is the first to count.
        if (++frames > 2) Count(session);
        seen = pool->madeCopies;
        seenNames = pool->madeByName;
    }

private:
    void Count(Session& session) {
        for (const auto& [kind, made] : pool->madeCopies) {
            // With 12 seen and 15 made, 3 are late; a kind not seen before starts from 0. The
            // totals are not reset when the pool changes, so they add up over several runs.
            if (const int late = made - seen[kind]; late > 0) total[kind] += late;
        }
        for (const auto& [name, made] : pool->madeByName) {
            const int late = made - seenNames[name];
            if (late > 0) {
                fmt::print("created after the run's first frame: {} ({} this frame, at {:.0f} of the run)\n", name,
                           late, DynamicData::RunDistance());
            }
        }
        Report(session);
    }

    void Report(Session& session) {
        std::string json = R"({"obstacle": )" + std::to_string(total["obstacle"]);
        for (const char* kind : {"building", "monster", "boss"}) json += fmt::format(R"(, "{}": {})", kind, total[kind]);
        session.Note("created_late", Session::Json{json + "}"});
    }

    Ref<SpawnManager> pool;
    int frames = 0;
    std::map<std::string, int, std::less<>> seen;
    std::map<std::string, int, std::less<>> seenNames;
    std::map<std::string, int, std::less<>> total;
};

LateCopies lateCopies;

}  // namespace

void WatchRun(Session& session) {
    // Comes before the test for a hero, since a pool once found is watched until it is gone, even
    // when the hero no longer moves.
    lateCopies.Watch(session);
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
