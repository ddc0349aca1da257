// The whole game from an empty save, through the menus.

#include <fmt/core.h>
#include <malloc.h>

#include "core/items/ItemManager.h"
#include "drive/Script.h"
#include "drive/WidgetSearch.h"
#include "drive/pilot/LevelPlay.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Canvas.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "systems/levels/ModelLevelManager.h"
#include "systems/levels/Online_Reward_Mananger.h"

namespace lumenar::drive {
namespace {

constexpr float kSecondsBetweenTaps = 1;
constexpr int kMostTaps = 120;  ///< from one level to the next
constexpr int kMostUpgradeTaps = 4;
constexpr double kBreakSeconds = 25 * 60;  ///< brings back the stamina that a level takes

bool TapFirstOf(Session& session, const std::vector<std::string>& widgets) {
    for (const std::string& widget : widgets) {
        if (const std::optional<Vec2> point = FindTouchPoint(widget)) {
            session.Touch(*point);
            return true;
        }
    }
    return false;
}

/// Closes an offer or a notice. A story has no button, and goes on at a touch.
void Dismiss(Session& session) {
    std::vector<std::string> closers = TappableHandlers();
    std::erase_if(closers, [](const std::string& handler) { return handler.find("Close") == std::string::npos; });
    // The panel in front comes last.
    std::ranges::reverse(closers);
    if (!TapFirstOf(session, closers)) session.Touch(engine::Canvas::ToScreen({}));
}

bool HasRunBegun() {
    const Ref<LevelModelManager> goal = FindInScene<LevelModelManager>();
    return goal && !goal->HasEnded() && Master::IsGameRun();
}

bool IsTimedRewardWaiting() {
    const Ref<Online_Reward_Mananger> rewards = Online_Reward_Mananger::instance;
    return rewards && rewards->GetCanGetReward();
}

/// Takes the map's timed reward when one waits, a tap at a time; true when it tapped. The diamonds leave the coins, and
/// so the hero's levels, as they would be without.
bool TakeTimedReward(Session& session) {
    if (FindTouchPoint("OnlineRewardPanel.OnClose")) {
        return TapFirstOf(session, {IsTimedRewardWaiting() ? "OnlineRewardPanel.OnClaim(1)" : "OnlineRewardPanel.OnClose"});
    }
    return IsTimedRewardWaiting() && TapFirstOf(session, {"GameLevelsPanel/Online"});
}

/// From wherever the game is, taps whatever leads on, and on the way buys the hero the level that is due and takes the
/// timed reward that waits on the map.
void GoToLevel(Session& session, int level) {
    const std::vector<std::string> wayOn{
        "GameResultUI.OnClose",       "DemoStartUI.StartGame",       fmt::format("GameLevelsPanel/L{}", level),
        "GameLevelsPanel.OnNextPage", "UIFightValuePanel.StartGame", "RolesPanel.StartGame",
        "RolesUI.OnStartGameClick",   "MainUI.StartWidthModel"};
    int upgradeTaps = 0;
    for (int taps = 0; !session.WaitUntil(HasRunBegun, kSecondsBetweenTaps); ++taps) {
        if (taps == kMostTaps) throw Failure(fmt::format("no way leads to level {}\n{}", level, DescribeScreen()));
        const bool isUpgradeDue = ItemManager::instance->GetItem(kFirstHero).Level() < HeroLevelAt(level);
        if (isUpgradeDue && upgradeTaps < kMostUpgradeTaps && TapFirstOf(session, {"RolesPanel.OnBuyRole"})) {
            ++upgradeTaps;
        } else if (!TakeTimedReward(session) && !TapFirstOf(session, wayOn)) {
            Dismiss(session);
        }
    }
    if (const int started = LevelModelManager::Instance()->levelID; started != level)
        throw Failure(fmt::format("level {} began instead of {}", started, level));
}

void LaunchAndConsent(Session& session) {
    session.Launch();
    RunLine(session, "until widget MainPanel/Consent");
    RunLine(session, "wait 1");
    RunLine(session, "tap MainPanel/Consent");
}

void PlayCampaign(Session& session, const std::vector<std::string>&) {
    LaunchAndConsent(session);
    for (int level = 1; level <= ModelLevelManager::instance()->getLevelNumber(); ++level) {
        session.Note("level", level);
        session.Note("won", false);
        GoToLevel(session, level);
        session.Note("hero_level", ItemManager::instance->GetItem(kFirstHero).Level());
        const LevelOutcome outcome = PlayRun(session);
        if (!outcome.isWon) throw Failure(fmt::format("level {} was not won", level));
        fmt::print("level {}: {} stars, {} hits, {} s, hero level {}\n", level, AwaitStars(session, level),
                   outcome.hits, outcome.seconds, ItemManager::instance->GetItem(kFirstHero).Level());
        session.Note("won", true);
        session.Note("stars", ModelLevelManager::instance()->getAllStarNumbers());
        engine::WallClock::Advance(engine::TimeSpan::FromSeconds(kBreakSeconds));
    }
}

/// The game's, without what the driver keeps of the frames it timed.
int HeapKilobytes(const Session& session) {
    const auto heap = mallinfo2();
    return static_cast<int>((heap.uordblks + heap.hblkhd - session.RecordBytes()) / 1024);
}

/// Plays the first level again and again. What is held at the last result must be what was held at the third.
void RepeatRuns(Session& session, const std::vector<std::string>& arguments) {
    constexpr int kWarmRuns = 3;
    constexpr float kMostGrowth = 1.01f;
    LaunchAndConsent(session);
    int warmNodes = 0, warmHeap = 0, nodes = 0, heap = 0;
    for (int run = 1; run <= Arguments(arguments).Whole(0); ++run) {
        GoToLevel(session, 1);
        RunLine(session, "win");
        RunLine(session, "until panel GameResultPanel");
        session.Wait(4);
        nodes = engine::Scenes::NodeCount();
        heap = HeapKilobytes(session);
        fmt::print("run {}: {} nodes, {} KB of heap\n", run, nodes, heap);
        std::fflush(stdout);
        if (run <= kWarmRuns) warmNodes = nodes, warmHeap = heap;
        RunLine(session, "key Escape");
        engine::WallClock::Advance(engine::TimeSpan::FromSeconds(kBreakSeconds));
    }
    if (nodes > warmNodes * kMostGrowth || heap > warmHeap * kMostGrowth)
        throw Failure("the runs leave something behind");
}

const Verb kGo("go", [](Session& session, Arguments words) { GoToLevel(session, words.Whole(0)); });

const Command kRepeat("repeat RUNS", "plays level 1 that often; nodes and memory must not grow", &RepeatRuns);

const Command kCampaign("campaign", "the pilot plays every level in turn, through the menus", &PlayCampaign);

}  // namespace
}  // namespace lumenar::drive
