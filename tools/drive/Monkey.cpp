// A player who does anything at all, and notices when nothing he can do leads on.

#include <fmt/core.h>

#include <set>

#include "drive/Script.h"
#include "drive/WidgetSearch.h"
#include "drive/pilot/Pilot.h"
#include "engine/render/Screen.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/tutorial/TutorialManager.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar::drive {
namespace {

constexpr std::string_view kKeys[] = {"W", "A", "S", "D", "Up", "Down", "Left", "Right", "Return", "Return", "Escape"};
constexpr std::string_view kRemoteKeys[] = {"Up", "Down", "Left", "Right", "Return", "Return", "Return", "Escape"};
constexpr float kLongestStay = 40;  ///< seconds on one screen, after which every input is tried in turn
constexpr float kAnswerSeconds = 2;
constexpr int kCuriosity = 70;  ///< the chance in a hundred that a touch goes to a widget not yet touched

std::vector<std::string> ShownPanels() {
    std::vector<std::string> names;
    if (!UIManager::instance) return names;
    for (const Ref<Node>& panel : UIManager::instance->ShownPanels()) {
        if (panel && panel->IsActive()) names.push_back(UIManager::GetPanelPrefabName(panel));
    }
    return names;
}

/// A waiting prompt of the lesson counts as a screen of its own: its panel stays open from the first prompt to the
/// last, so answering one would otherwise not count as leading on.
std::string PromptName() {
    const Ref<TutorialManager> lesson = TutorialManager::Instance();
    return lesson && lesson->isShowUI ? fmt::format(", prompt {}", static_cast<int>(lesson->showGesture)) : "";
}

/// What tells one screen from another.
std::string ScreenName() {
    return fmt::format("{}, state {}, {}{}", engine::Scenes::CurrentName(), static_cast<int>(Master::GameState()),
                       engine::Join(ShownPanels(), " "), PromptName());
}

class Monkey {
public:
    explicit Monkey(Session& session)
        : session(session), random(session.GetOptions().seed), hasRemoteOnly(session.GetOptions().launch.tv) {}

    void Play(float seconds) {
        for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            WatchRuns();
            WatchScreen();
            Act();
            // Left alone for a while, the pilot gets far enough to meet bosses and results.
            const bool isCalm = Chance(isPiloted && Master::IsGameRun() ? 70 : 8);
            session.Wait(isCalm ? random.Float(1, 4) : random.Float(0, 0.4f));
        }
        Pilot::Disengage(session);
        session.Note("runs", runs);
        session.Note("panels", engine::Join(std::vector(panelsSeen.begin(), panelsSeen.end()), " "));
    }

private:
    bool Chance(int percent) { return random.Int(0, 100) < percent; }
    const auto& AnyOf(const auto& choices) { return choices[random.Int(0, std::ssize(choices))]; }
    Vec2 Anywhere() { return Scale(engine::Screen::Size(), {random.Float(), random.Float()}); }
    void Press(std::string_view key) { RunLine(session, fmt::format("key {}", key)); }

    /// Mostly presses what can be pressed, since blind touches alone would rarely get past the first panel.
    void Act() {
        if (hasRemoteOnly && Chance(60)) return Press(AnyOf(kRemoteKeys));
        if (Chance(20) && TapTowardsRun()) return;
        const std::vector<TouchTarget> targets = AllTouchTargets();
        if (!targets.empty() && Chance(Master::IsGameRun() ? 15 : 70)) return TouchSome(targets);
        if (Chance(40)) return Press(AnyOf(kKeys));
        const Vec2 from = Anywhere();
        Chance(50) ? session.Touch(from) : session.Drag(from, Anywhere());
    }

    /// Mostly one that he has never touched, as a new player tries every button once.
    void TouchSome(const std::vector<TouchTarget>& targets) {
        std::vector<TouchTarget> untried;
        std::ranges::copy_if(targets, std::back_inserter(untried),
                             [&](const TouchTarget& target) { return !touched.contains(target.place); });
        const TouchTarget& target = !untried.empty() && Chance(kCuriosity) ? AnyOf(untried) : AnyOf(targets);
        touched.insert(target.place);
        session.Touch(target.point);
    }

    bool TapTowardsRun() {
        std::vector<std::string> handlers = TappableHandlers();
        std::erase_if(handlers, [](const std::string& handler) { return !engine::Contains(handler, "Start"); });
        if (!handlers.empty()) RunLine(session, "tap " + AnyOf(handlers));
        return !handlers.empty();
    }

    /// The pilot helps in every other run.
    void WatchRuns() {
        if (!Master::IsGameRun() || run) return;
        run = FindInScene<LevelModelManager>();
        if (!run) return;
        isPiloted = ++runs % 2 == 1;
        isPiloted ? Pilot::Engage(session) : Pilot::Disengage(session);
    }

    void WatchScreen() {
        for (const std::string& panel : ShownPanels()) panelsSeen.insert(panel);
        if (ScreenName() == screen && Time::RealNow() < arrival + kLongestStay) return;
        if (ScreenName() == screen && !FindWayOn()) {
            const std::filesystem::path picture = session.ShotPath(fmt::format("monkey-{}", session.GetOptions().seed));
            session.Shot(picture);
            throw Failure(
                fmt::format("no input leads on from {}\n{}\nsee {}", screen, DescribeScreen(), picture.string()));
        }
        screen = ScreenName();
        arrival = Time::RealNow();
    }

    bool HasLeft() {
        return session.WaitUntil([&] { return ScreenName() != screen; }, kAnswerSeconds);
    }

    /// Twice over, because one input may unlock another, as the consent does.
    bool FindWayOn() {
        for (int round = 0; round < 2; ++round) {
            if (TryKeys() || (!hasRemoteOnly && (TryTouches() || TrySwipes()))) return true;
        }
        return false;
    }

    bool TryKeys() {
        for (std::string_view arrow : {"Up", "Left", "Down", "Down", "Right", "Right", "Up", "Left"}) {
            for (std::string_view key : {std::string_view("Return"), arrow}) {
                Press(key);
                if (HasLeft()) return true;
            }
        }
        Press("Escape");
        return HasLeft();
    }

    /// A lesson of the run waits for one gesture.
    bool TrySwipes() {
        constexpr float kReach = 0.2f;
        const Vec2 centre = engine::Screen::Size() * 0.5f, reach = engine::Screen::Size() * kReach;
        for (const Vec2 way : {Vec2(0, reach.y), Vec2(0, -reach.y), Vec2(-reach.x, 0), Vec2(reach.x, 0)}) {
            session.Drag(centre, centre + way);
            if (HasLeft()) return true;
        }
        return false;
    }

    bool TryTouches() {
        std::vector<Vec2> points;
        for (const TouchTarget& target : AllTouchTargets()) points.push_back(target.point);
        points.push_back(engine::Screen::Size() * 0.5f);
        return std::ranges::any_of(points, [&](Vec2 point) {
            session.Touch(point);
            return HasLeft();
        });
    }

    Session& session;
    engine::RandomStream random;  ///< its own: the monkey must not draw the game's numbers
    const bool hasRemoteOnly;
    std::string screen;
    float arrival = 0;
    Ref<LevelModelManager> run;
    int runs = 0;
    bool isPiloted = false;
    std::set<std::string> panelsSeen;
    std::set<std::string> touched;  ///< the places of the widgets touched so far
};

const Verb kMonkeyVerb("monkey", [](Session& session, Arguments words) { Monkey(session).Play(words.Number(0)); });

const Command kMonkey("monkey SECONDS", "random touches, drags and keys",
                      [](Session& session, const std::vector<std::string>& arguments) {
                          session.Launch();
                          Monkey(session).Play(Arguments(arguments).Number(0));
                      });

}  // namespace
}  // namespace lumenar::drive
