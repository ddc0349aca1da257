// A player who does anything at all, and notices when nothing he can do leads on.

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "drive/Script.h"
#include "drive/WidgetSearch.h"
#include "drive/pilot/Pilot.h"
#include "engine/render/Screen.h"
#include "engine/ui/Widgets.h"
#include "game/run/flow/Master.h"
#include "game/run/goals/LevelModelManager.h"
#include "game/run/tutorial/TutorialManager.h"
#include "platform/local/LocalCard.h"
#include "ui/framework/panels/UIManager.h"

namespace lumenar::drive {
namespace {

constexpr std::string_view kKeys[] = {"W", "A", "S", "D", "Up", "Down", "Left", "Right", "Return", "Return", "Escape"};
constexpr std::string_view kRemoteKeys[] = {"Up", "Down", "Left", "Right", "Return", "Return", "Return", "Escape"};
constexpr float kLongestStay = 40;  ///< seconds on one screen, after which every input is tried in turn
constexpr float kAnswerSeconds = 2;
constexpr int kWhim = 15;        ///< the chance in a hundred that a touch goes to any widget at all
constexpr float kNewWidget = 12;  ///< how much more a widget never touched draws him than one touched once
constexpr float kNewPage = 6;     ///< ... and one that led to a page where something is still untried
constexpr float kSeenPage = 2;    ///< ... and one that led to a page all tried, before he has been there often
constexpr float kAnswering = 8;   ///< ... and one that has changed what its page shows, before he tires of it
constexpr float kPatience = 10;   ///< touches of such a widget after which it draws him half as much
constexpr int kFollowThrough = 80;  ///< the chance in a hundred that he presses again a button that has just answered
constexpr int kLongestStreak = 30;
constexpr int kMisses = 2;  ///< presses in a row that it may ignore, as a button that rests between blows
constexpr int kWatchesVideo = 75;  ///< the chance in a hundred that he lets a reward video that he asked for run out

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
            if (IsWatchingVideo()) {
                session.Wait(kAnswerSeconds);
                continue;
            }
            WatchScreen();
            Act();
            // Left alone for a while, the pilot gets far enough to meet bosses and results.
            const bool isCalm = Chance(isPiloted && Master::IsGameRun() ? 70 : 8);
            session.Wait(isCalm ? random.Float(1, 4) : random.Float(0, 0.4f));
        }
        Pilot::Disengage(session);
        session.Note("runs", runs);
        const std::string panels = engine::Join(std::vector(panelsSeen.begin(), panelsSeen.end()), " ");
        fmt::print("monkey: {} runs, {} widgets, panels {}\n", runs, widgets.size(), panels);
        session.Note("panels", panels);
    }

private:
    bool Chance(int percent) { return random.Int(0, 100) < percent; }
    const auto& AnyOf(const auto& choices) { return choices[random.Int(0, std::ssize(choices))]; }
    Vec2 Anywhere() { return Scale(engine::Screen::Size(), {random.Float(), random.Float()}); }
    void Press(std::string_view key) { RunLine(session, fmt::format("key {}", key)); }

    /// A video's card says that its reward comes once it has run and that closing it early gives nothing.
    bool IsWatchingVideo() {
        if (!local::LocalCard::IsVideoShown()) {
            watchesVideo.reset();
            return false;
        }
        if (!watchesVideo) watchesVideo = Chance(kWatchesVideo);
        return *watchesVideo;
    }

    /// Mostly presses what can be pressed, since blind touches alone would rarely get past the first panel.
    void Act() {
        if (hasRemoteOnly && Chance(60)) return Press(AnyOf(kRemoteKeys));
        const std::vector<TouchTarget> targets = AllTouchTargets();
        if (Chance(20) && TapTowardsRun()) return;
        if (FollowThrough(targets)) return;
        if (!targets.empty() && Chance(Master::IsGameRun() ? 15 : 70)) return TouchSome(targets);
        if (Chance(40)) return Press(AnyOf(kKeys));
        const Vec2 from = Anywhere();
        Chance(50) ? session.Touch(from) : session.Drag(from, Anywhere());
    }

    /// Mostly one that he has never touched, as a new player tries every button once; then one that took him to a
    /// page where something is left to try, or that he has seen least. A button that changes nothing tires him.
    void TouchSome(const std::vector<TouchTarget>& targets) {
        std::vector<float> interest;
        for (const TouchTarget& target : targets) interest.push_back(Interest(target));
        untriedOn[screen] = static_cast<int>(std::ranges::count(interest, kNewWidget));
        const TouchTarget& target = Chance(kWhim) ? AnyOf(targets) : targets[Pick(interest)];
        if (!widgets.contains(target.place)) --untriedOn[screen];
        streak = 0;
        TouchAndWatch(target);
    }

    /// A button that has just changed what the page shows, as a blow that takes a monster's health down, is pressed
    /// again, for a while.
    bool FollowThrough(const std::vector<TouchTarget>& targets) {
        if (answering.empty() || misses > kMisses || streak >= kLongestStreak || Master::IsGameRun() ||
            !Chance(kFollowThrough)) {
            return false;
        }
        const auto again = std::ranges::find(targets, answering, &TouchTarget::place);
        if (again == targets.end()) return false;
        ++streak;
        TouchAndWatch(*again);
        return true;
    }

    void TouchAndWatch(const TouchTarget& target) {
        ++widgets[target.place].touches;
        touch = {target.place, screen, engine::Widgets::VisibleTexts()};
        session.Touch(target.point);
    }

    float Interest(const TouchTarget& target) {
        const auto known = widgets.find(target.place);
        if (known == widgets.end()) return kNewWidget;
        const Widget& widget = known->second;
        const float tiring = 1 / static_cast<float>(1 + widget.dull);
        if (widget.leadsTo.empty() || widget.leadsTo == screen) {
            return tiring + (widget.answers ? kAnswering * kPatience / (kPatience + widget.touches) : 0);
        }
        if (untriedOn[widget.leadsTo] > 0) return tiring + kNewPage;
        return tiring + kSeenPage / std::sqrt(static_cast<float>(1 + arrivals[widget.leadsTo]));
    }

    std::size_t Pick(const std::vector<float>& weights) {
        float left = random.Float(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if ((left -= weights[i]) < 0) return i;
        }
        return weights.size() - 1;
    }

    /// What the last touch did, once the screen has had time to answer.
    void Remember() {
        if (touch.place.empty()) return;
        Widget& widget = widgets[touch.place];
        widget.leadsTo = ScreenName();
        const bool isSameScreen = widget.leadsTo == touch.screen;
        if (isSameScreen && engine::Widgets::VisibleTexts() != touch.texts) {
            widget.answers = true;
            answering = touch.place;
            misses = 0;
        } else if (isSameScreen && touch.place == answering) {
            ++widget.dull;
            ++misses;
        } else {
            if (isSameScreen) ++widget.dull;
            answering.clear();
        }
        touch = {};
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
        Remember();
        if (ScreenName() == screen && Time::RealNow() < arrival + kLongestStay) return;
        if (ScreenName() == screen && !FindWayOn()) {
            const std::filesystem::path picture = session.ShotPath(fmt::format("monkey-{}", session.GetOptions().seed));
            session.Shot(picture);
            throw Failure(
                fmt::format("no input leads on from {}\n{}\nsee {}", screen, DescribeScreen(), picture.string()));
        }
        screen = ScreenName();
        arrival = Time::RealNow();
        ++arrivals[screen];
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
    std::optional<bool> watchesVideo;  ///< whether he waits for the video whose card is up
    std::set<std::string> panelsSeen;
    struct Widget {
        int touches = 0;
        int dull = 0;          ///< touches that changed nothing on the screen
        bool answers = false;  ///< whether a touch has changed what its screen shows
        std::string leadsTo;  ///< the screen that followed its last touch
    };
    std::map<std::string, Widget> widgets;  ///< by place: those touched so far
    std::map<std::string, int> arrivals;    ///< by screen
    std::map<std::string, int> untriedOn;   ///< by screen: the widgets there not yet touched, when he last chose
    struct {
        std::string place, screen;
        std::vector<std::string> texts;  ///< on the screen before it
    } touch;                             ///< the last, until its answer is known
    std::string answering;               ///< the place of the widget that changed its screen last, if touched last
    int misses = 0;                      ///< its touches since then that changed nothing
    int streak = 0;                      ///< touches of it in a row
};

const Verb kMonkeyVerb("monkey", [](Session& session, Arguments words) { Monkey(session).Play(words.Number(0)); });

const Command kMonkey("monkey SECONDS", "random touches, drags and keys",
                      [](Session& session, const std::vector<std::string>& arguments) {
                          session.Launch();
                          Monkey(session).Play(Arguments(arguments).Number(0));
                      });

}  // namespace
}  // namespace lumenar::drive
