/*
 * Registers two script entries that let the pilot play: one prepares a save, starts a given level
 * and reports the result, the other plays a run already under way. Both go through PlayRun, which
 * engages the pilot, polls the game until the run is decided or time runs out, and returns a
 * LevelOutcome. Losing throws Failure, so the calling script stops there.
 */
#include "drive/pilot/LevelPlay.h"

#include <fmt/core.h>

#include "core/items/ItemManager.h"
#include "drive/LevelStart.h"
#include "drive/Script.h"
#include "drive/pilot/Pilot.h"
#include "game/bosses/defense/DefenseProtectObj.h"
#include "game/hero/control/Character.h"
#include "game/hero/control/Healthy.h"
#include "game/hero/control/PlayerControl.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/ground/Ground.h"
#include "game/run/streaming/GroundManager.h"
#include "systems/levels/ModelLevelManager.h"

namespace lumenar::drive {
namespace {

constexpr float kLongestRun = 300;
constexpr float kLongestFinish = 30;
/// The levels by which one star on each has paid for the first hero's levels 2 to 5.
constexpr int kHeroUpgradesAt[] = {4, 7, 12, 18};

std::string HeroPlace() {
    const Ref<Ground> piece = GroundManager::Instance()->curGround;
    const float along = piece->StartPoint()
                            ? Distance(piece->StartPoint()->Position(), PlayerControl::Instance()->node->Position())
                            : 0;
    return fmt::format("{:.0f} from the start of {}, lane {}", along, piece->node->Name(),
                       PlayerControl::Instance()->character->trackId);
}

// Only ever raises the save: with level 10 asked for and 4 next, it adds 6, while a save already
// further on gets 0 and keeps its hero level.
void SetUpSave(int level) {
    ItemManager& items = *ItemManager::instance;
    items.AddItem(ItemID::GameLevel, std::max(0, level - ModelLevelManager::instance()->getNextChanllegeLevel()));
    const int heroLevel = HeroLevelAt(level);
    if (heroLevel > items.GetItem(kFirstHero).Level()) items.UpgradeItemTo(kFirstHero, heroLevel);
}

/// The chapter whose challenge this level is; 0 for a level of the map.
int ChallengeOf(int level) {
    // Chapters are tried from 1 upward and the first one without a row ends the search, so their
    // numbers must have no gaps.
    for (int chapter = 1; const auto row = ModelLevelManager::instance()->GetSpecialMessage(chapter); ++chapter) {
        if (row->LevelId == level) return chapter;
    }
    return 0;
}

void PlayLevel(Session& session, const std::vector<std::string>& arguments) {
    const int level = Arguments(arguments).Whole(0);
    session.Launch();
    LevelStart::StayOutOfMenu();
    session.Frame();
    if (!ModelLevelManager::instance()->getModelLevelMessage(level)) throw Failure("there is no such level");
    const int challenge = ChallengeOf(level);
    // A challenge needs the progress of its whole chapter, with chapter 1's length used for each:
    // at 10 levels a chapter, challenge 3 sets up the save for level 30.
    SetUpSave(challenge == 0 ? level : challenge * ModelLevelManager::instance()->GetChapterLevelNumber(1));
    RunLine(session, fmt::format("start {}", level));

    const LevelOutcome outcome = PlayRun(session);
    // The notes come before the throw so that a lost run still reports its figures.
    session.Note("level", level);
    session.Note("won", outcome.isWon);
    session.Note("count", outcome.count);
    session.Note("hits", outcome.hits);
    session.Note("seconds", outcome.seconds);
    if (!outcome.isWon) throw Failure("the level was not won");
    if (challenge == 0) session.Note("stars", AwaitStars(session, level));
}

const Verb kWin("win", [](Session& session, Arguments) {
    if (!PlayRun(session).isWon) throw Failure("the level was not won");
});

const Command kLevel("level N", "the pilot plays a level, on the save of a player who has reached it", &PlayLevel);

}  // namespace

// Level 3 gives 1, level 7 passes the marks 4 and 7 and gives 3, and 18 or more gives 5.
int HeroLevelAt(int level) {
    return 1 + static_cast<int>(std::ranges::count_if(kHeroUpgradesAt, [&](int at) { return at <= level; }));
}

// Polls because the stars may be recorded after the run ends; stars already in the save satisfy it
// at once.
int AwaitStars(Session& session, int level) {
    const auto stars = [&] { return ModelLevelManager::instance()->getLevelStarNumer(level); };
    if (!session.WaitUntil([&] { return stars() > 0; }, kLongestFinish)) throw Failure("the win earned no star");
    return stars();
}

LevelOutcome PlayRun(Session& session) {
    Pilot::Engage(session);
    const Ref<LevelModelManager> goal = LevelModelManager::Instance();
    const Ref<Healthy> healthy = Healthy::instance;
    LevelOutcome outcome;
    int health = healthy->HealthyValue(), frames = 0;
    // This predicate also keeps the tally, so it must be evaluated once per frame: each call
    // advances the frame count, and the first reads as zero seconds.
    const auto isOver = [&] {
        outcome.seconds = frames++ / session.GetOptions().framesPerSecond;
        // The exchange moves the baseline every time, so healing is not a hit but a later drop
        // from the healed value is. Several losses within one frame count as one hit.
        if (const int before = std::exchange(health, healthy->HealthyValue()); health < before) {
            ++outcome.hits;
            fmt::print(stderr, "{} s: health {} -> {}, {}\n", outcome.seconds, before, health, HeroPlace());
        }
        const bool isWardDead = DefenseProtectObj::instance && DefenseProtectObj::instance->isDead;
        return goal->HasEnded() || goal->isComplete || isWardDead || Master::GameState() == GameState::Die;
    };
    if (!session.WaitUntil(isOver, kLongestRun)) fmt::print(stderr, "time is up, {}\n", HeroPlace());
    Pilot::Disengage(session);
    // Death, a dead ward or a timeout needs no separate handling, since only a completed goal
    // counts as a win.
    outcome.isWon = goal->isComplete;
    outcome.count = static_cast<int>(goal->curNum);
    return outcome;
}

}  // namespace lumenar::drive
