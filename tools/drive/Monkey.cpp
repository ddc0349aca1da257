#include "drive/Script.h"
#include "drive/WidgetSearch.h"
#include "engine/clocks/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Screen.h"

namespace lumenar::drive {
namespace {

constexpr std::string_view kKeys[] = {"W", "A", "S", "D", "Up", "Down", "Left", "Right", "Return", "Return", "Escape"};

/// Mostly presses what can be pressed, since blind touches alone would rarely get past the first panel.
void ActAtRandom(Session& session, engine::RandomStream& random) {
    const auto anywhere = [&] { return Scale(engine::Screen::Size(), {random.Float(), random.Float()}); };
    const std::vector<engine::Vec2> targets = AllTouchPoints();
    const int roll = random.Int(0, 100);
    if (roll < 45 && !targets.empty()) {
        session.Touch(targets[random.Int(0, std::ssize(targets))]);
    } else if (roll < 60) {
        session.Touch(anywhere());
    } else if (roll < 80) {
        const engine::Vec2 from = anywhere();
        session.Drag(from, anywhere());
    } else {
        RunLine(session, "key " + std::string(kKeys[random.Int(0, std::ssize(kKeys))]));
    }
    session.Wait(random.Int(0, 10) == 0 ? random.Float(1, 4) : random.Float(0, 0.5f));
}

void PlayMonkey(Session& session, Arguments words) {
    // A stream of its own: the monkey must not draw the game's numbers.
    engine::RandomStream random(session.GetOptions().seed);
    const float end = engine::Time::RealNow() + words.Number(0);
    while (engine::Time::RealNow() < end) ActAtRandom(session, random);
}

const Verb kMonkeyVerb("monkey", PlayMonkey);

const Command kMonkey("monkey SECONDS", "random touches, drags and keys", [](Session& session, const std::vector<std::string>& arguments) {
    session.Launch();
    PlayMonkey(session, Arguments(arguments));
});

}  // namespace
}  // namespace lumenar::drive
